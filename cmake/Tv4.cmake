# The layers (cmake/Layers.txt): TV4_LAYER_DEPS_<folder> lists the folders a
# folder is built directly on.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/Layers.txt tv4_layer_lines REGEX "^[a-z]")
foreach(line ${tv4_layer_lines})
  string(REGEX REPLACE "[ \t]+" ";" words "${line}")
  list(POP_FRONT words folder)
  set(TV4_LAYER_DEPS_${folder} ${words})
  set_property(GLOBAL APPEND PROPERTY TV4_LAYERS ${folder})
endforeach()

# tv4_subsystem(NAME [EXCLUDE sub-folder...] [DEPS lib...]): one static
# library per layer folder, made of every .cpp in it (sub-folders included,
# but for those EXCLUDE names, which become libraries of their own), so
# adding a file needs no edit here. It links the libraries of the folders the
# layer table puts beneath it, and DEPS (the system's packages). A folder
# without sources yet becomes an interface library.
function(tv4_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  get_property(layers GLOBAL PROPERTY TV4_LAYERS)
  if(NOT folder IN_LIST layers)
    message(FATAL_ERROR "${folder} is not a layer of cmake/Layers.txt")
  endif()
  set(deps ${ARG_DEPS})
  foreach(below ${TV4_LAYER_DEPS_${folder}})
    list(APPEND deps tv4_${below})
  endforeach()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${deps})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()

# tv4_test_suite(NAME DIR LIBS...): one GoogleTest program per test folder.
function(tv4_test_suite name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} tv4_testsupport GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# tv4_embed_text(OUT_VAR FILE NAMESPACE SYMBOL): a generated source that holds
# FILE as the string `NAMESPACE::SYMBOL` (with `SYMBOL`Size), remade when FILE
# changes, so that a program carries the file and needs no source tree.
function(tv4_embed_text out_var file ns symbol)
  get_filename_component(name ${file} NAME)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DNS=${ns} -DSYMBOL=${symbol}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    COMMENT "Embedding ${name}")
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()
