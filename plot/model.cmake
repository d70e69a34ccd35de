# Pure code of subsystem plot (no Qt): part of tarvomet_model.
list(APPEND TARVOMET_MODEL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DensityScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlotLimits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlotScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlotTransform.cpp)
