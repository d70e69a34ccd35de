# Pure code of subsystem mean (no Qt): part of tarvomet_model.
list(APPEND TARVOMET_MODEL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Comparison.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UclComputation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UclLog.cpp)
