# Pure code of subsystem app (no Qt): part of tarvomet_model.
list(APPEND TARVOMET_MODEL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BasisView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpContexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Navigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabSets.cpp)
