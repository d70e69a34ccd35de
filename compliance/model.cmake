# Pure code of subsystem compliance (no Qt): part of tarvomet_model.
list(APPEND TARVOMET_MODEL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ExceedanceTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LimitsLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LimitsView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TestLog.cpp)
