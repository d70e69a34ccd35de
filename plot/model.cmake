# Pure code of subsystem plot (no Qt): part of tarvomet_model.
list(APPEND TARVOMET_MODEL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/DensityScene.cpp)
