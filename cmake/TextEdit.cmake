# te_library(NAME SOURCES ... [LIBS ...]): a static layer library; includes
# are written from src/ ("framework/Parameters.h").
function(te_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
endfunction()

# te_test(NAME SOURCES ... [LIBS ...]): one GoogleTest executable, run by
# ctest in a fresh home, config and temp folder of its own. A suite stuck on
# a window nobody answers fails after five minutes instead of holding the run.
function(te_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} te_test_support GTest::gmock GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  set(sandbox ${CMAKE_BINARY_DIR}/test-sandbox/${name})
  set_tests_properties(${name} PROPERTIES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TE_TEST_SANDBOX=${sandbox};TE_SOURCE_DIR=${PROJECT_SOURCE_DIR};TE_BIN_DIR=${TE_BIN_DIR};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()

# te_folder_library(NAME [LIBS ...]): a layer library made of every .cpp of
# the calling folder (an interface library while it has none yet).
function(te_folder_library name)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    te_library(${name} SOURCES ${sources} LIBS ${L_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_LIBS})
  endif()
endfunction()
