# Pure code of subsystem data (no Qt): part of tarvomet_model.
list(APPEND TARVOMET_MODEL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DescriptStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DetectionChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeasurementRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RawDataLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RawSeries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TvmReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TvmWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitList.cpp)
