# One library target per source folder. Sources are found by glob so that adding a file
# needs no edit here; CONFIGURE_DEPENDS re-runs the glob when files come and go.
set(DOVRANE_PCH_HEADERS
  <QtCore/QString> <QtCore/QVariant> <QtCore/QList> <QtCore/QHash> <QtCore/QDateTime>
  <QtCore/QObject> <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLabel>
  <QtWidgets/QLineEdit> <QtWidgets/QPushButton> <functional> <memory> <vector>)

function(dovrane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${name}/*.cpp ${CMAKE_SOURCE_DIR}/${name}/*.h ${CMAKE_SOURCE_DIR}/${name}/*.qrc)
  # Headers are listed too, so that moc re-runs when a header gains Q_OBJECT.
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.(cpp|qrc)$")
  if(cpps)
    add_library(${name} ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/${name} ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_precompile_headers(${name} PRIVATE ${DOVRANE_PCH_HEADERS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/${name} ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test binary per source folder: tests/<folder>/*.cpp
function(dovrane_tests folder)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${folder} ${srcs})
  target_link_libraries(test_${folder} PRIVATE testsupport ${folder})
  target_precompile_headers(test_${folder} PRIVATE ${DOVRANE_PCH_HEADERS} <gtest/gtest.h>)
  gtest_discover_tests(test_${folder}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DOVRANE_TEST=1" TIMEOUT 300)
endfunction()
