# One library target per layer. Sources are found by glob so that adding a file needs no
# edit here; CONFIGURE_DEPENDS re-runs the glob when files come and go.
#
# The engine storey links Qt Core only; the window storey adds Gui and Widgets. Each target
# sees its own folder and the folders of the targets it links, never the source root, and
# shared libraries are linked with --no-undefined, so a call into a layer that is not linked
# fails the build.
set(DOVRANE_ENGINE_PCH <QtCore/QString> <QtCore/QVariant> <QtCore/QList> <QtCore/QHash>
    <QtCore/QDateTime> <QtCore/QObject> <functional> <memory> <vector>)
set(DOVRANE_WINDOW_PCH ${DOVRANE_ENGINE_PCH} <QtWidgets/QWidget> <QtWidgets/QDialog>
    <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QPushButton>)

# A folder reachable under a prefix ("db/dbConnection.h") without exposing its parent.
function(dovrane_prefixed_include target prefix folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${prefix})
    file(CREATE_LINK ${folder} ${root}/${prefix} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# dovrane_library(<target> FOLDER <source folder> [WINDOWS] DEPS <targets...>)
function(dovrane_library name)
  cmake_parse_arguments(ARG "WINDOWS" "FOLDER" "DEPS" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/${ARG_FOLDER})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  # Headers are listed too, so that moc re-runs when a header gains Q_OBJECT.
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.(cpp|qrc)$")
  if(cpps)
    add_library(${name} ${srcs})
    target_include_directories(${name} PUBLIC ${dir})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
    if(ARG_WINDOWS)
      target_precompile_headers(${name} PRIVATE ${DOVRANE_WINDOW_PCH})
    else()
      target_precompile_headers(${name} PRIVATE ${DOVRANE_ENGINE_PCH})
    endif()
  else()
    add_library(${name} INTERFACE)
    if(EXISTS ${dir})
      target_include_directories(${name} INTERFACE ${dir})
    endif()
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test binary per test folder: tests/<folder>/*.cpp, linked with what it tests and the
# support it names. Engine tests run without Qt Widgets.
function(dovrane_tests name)
  cmake_parse_arguments(ARG "WINDOWS" "FOLDER" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(ARG_WINDOWS)
    target_precompile_headers(${name} PRIVATE ${DOVRANE_WINDOW_PCH} <gtest/gtest.h>)
  else()
    target_precompile_headers(${name} PRIVATE ${DOVRANE_ENGINE_PCH} <gtest/gtest.h>)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DOVRANE_TEST=1" TIMEOUT 300)
endfunction()
