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

# Precompiled headers: one per kind of target, made once by a small holder target and reused
# by every target of that kind. A header per target would be compiled some thirty times over
# (each one 120 MB and more), and each copy would have to travel through the compiler cache.
# The holders link what the users link, so the Qt macros a header depends on are the same on
# both sides (-Winvalid-pch tells when they are not); the shared libraries define no
# <target>_EXPORTS macro for the same reason (nothing here uses one).
set(DOVRANE_PCH_engine ${DOVRANE_ENGINE_PCH})
set(DOVRANE_PCH_windows ${DOVRANE_WINDOW_PCH})
set(DOVRANE_PCH_engine_tests ${DOVRANE_ENGINE_PCH} <gtest/gtest.h>)
set(DOVRANE_PCH_windows_tests ${DOVRANE_WINDOW_PCH} <gtest/gtest.h>)
set(DOVRANE_PCH_LIBS_engine Qt6::Core)
set(DOVRANE_PCH_LIBS_windows Qt6::Core Qt6::Gui Qt6::Widgets)
set(DOVRANE_PCH_LIBS_engine_tests Qt6::Core GTest::gtest)
set(DOVRANE_PCH_LIBS_windows_tests Qt6::Core Qt6::Gui Qt6::Widgets GTest::gtest)

function(dovrane_use_pch target kind)
  set(holder dovrane_pch_${kind})
  if(NOT TARGET ${holder})
    add_library(${holder} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PchHolder.cpp)
    set_target_properties(${holder} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${holder} PRIVATE ${DOVRANE_PCH_LIBS_${kind}})
    target_precompile_headers(${holder} PRIVATE ${DOVRANE_PCH_${kind}})
  endif()
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# Moc runs for a target when one of the files it scanned last time changes, but a file that
# came with a new glob is not among them, so a new Q_OBJECT header went without its moc code
# and the library failed to link. Every file CMake reads is an input of the moc steps, so the
# list of the target's files goes into a small CMake file, rewritten only when it changes,
# and read here.
function(dovrane_moc_sees_new_files target)
  get_target_property(files ${target} SOURCES)
  list(SORT files)
  list(JOIN files "\n# " text)
  set(list_file ${CMAKE_BINARY_DIR}/moc_inputs/${target}.cmake)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "# ${text}\n" @ONLY)
  include(${list_file})
endfunction()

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
  cmake_parse_arguments(ARG "WINDOWS" "FOLDER;SERVER_SUITES;SERVER_LEAVE_OUT" "DEPS" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/${ARG_FOLDER})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  # Headers are listed too, so that moc re-runs when a header gains Q_OBJECT.
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.(cpp|qrc)$")
  if(cpps)
    add_library(${name} ${srcs})
    # Installed with the program (see packaging/Install.cmake).
    set_property(GLOBAL APPEND PROPERTY DOVRANE_INSTALLED_LIBRARIES ${name})
    target_include_directories(${name} PUBLIC ${dir})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
    dovrane_moc_sees_new_files(${name})
    if(ARG_WINDOWS)
      dovrane_use_pch(${name} windows)
    else()
      dovrane_use_pch(${name} engine)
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
#
# A test file is mostly the headers and templates it shares with its neighbours, so the files
# of a folder are compiled together, DOVRANE_TEST_BATCH (8) to a translation unit: half the
# compile time of one file each. Names at file scope (in anonymous namespaces too) must
# therefore be unique within a folder. The batch sources include the files by paths relative
# to tests/, so they are the same in every clone and hit the shared compiler cache. Tests
# declare no Q_OBJECT classes, so their targets need no moc.
set(DOVRANE_TEST_BATCH 8 CACHE STRING "Test files compiled together in one translation unit")
# Where ctest keeps the PostgreSQL server it starts for a run (scripts/pg-test-server.sh).
set(DOVRANE_PG_STATE ${CMAKE_BINARY_DIR}/pg-test-server)

function(dovrane_tests name)
  cmake_parse_arguments(ARG "WINDOWS" "FOLDER;SERVER_SUITES;SERVER_LEAVE_OUT" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  list(SORT srcs)
  set(batches)
  set(content "")
  set(count 0)
  list(LENGTH srcs total)
  set(seen 0)
  foreach(src ${srcs})
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${src})
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR seen "${seen} + 1")
    if(count EQUAL DOVRANE_TEST_BATCH OR seen EQUAL total)
      list(LENGTH batches index)
      set(batch ${CMAKE_CURRENT_BINARY_DIR}/${name}_batches/batch${index}.cpp)
      file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
      list(APPEND batches ${batch})
      set(content "")
      set(count 0)
    endif()
  endforeach()
  set_source_files_properties(${srcs} PROPERTIES HEADER_FILE_ONLY ON)
  add_executable(${name} ${batches} ${srcs})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  # GCC takes a test file included by its batch for a header, and warns of every fixture in
  # an anonymous namespace that a test derives from; within one test binary that is harmless.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(ARG_WINDOWS)
    dovrane_use_pch(${name} windows_tests)
  else()
    dovrane_use_pch(${name} engine_tests)
  endif()
  # The suites are registered when ctest runs (see DovraneTestSuites.cmake).
  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  file(GENERATE OUTPUT "${suites}" CONTENT
"include(\"${PROJECT_SOURCE_DIR}/cmake/DovraneTestSuites.cmake\")
dovrane_add_suites(\"$<TARGET_FILE:${name}>\" \"QT_QPA_PLATFORM=offscreen;DOVRANE_TEST=1;DOVRANE_TEST_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR};DOVRANE_TEST_PG_ENV=${DOVRANE_PG_STATE}/env\" 300 \"${ARG_SERVER_SUITES}\" \"${ARG_SERVER_LEAVE_OUT}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${suites}")
endfunction()
