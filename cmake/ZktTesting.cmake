# zkt_add_test(NAME SOURCES files… LIBS libs…)
#   One GoogleTest executable, registered with CTest as one test.
# zkt_add_fuzz_target(NAME SOURCE file LIBS libs… CORPUS dir)
#   A LLVMFuzzerTestOneInput target. Every build replays its seed corpus as an
#   ordinary test; with ZKT_FUZZ (clang) a libFuzzer binary NAME_fuzzer is built too and
#   listed in fuzz_targets.tsv (name, program, corpus) for scripts/fuzz-campaign. A dictionary
#   for the target, if any, lies beside the corpus as CORPUS.dict.
# Test programs share one precompiled GoogleTest header, made with the test main.
# Every test is stopped after ZKT_TEST_TIMEOUT seconds, so a stuck test fails instead of
# holding up the whole run.
set(ZKT_TEST_TIMEOUT 600)
set(ZKT_FUZZ_TARGET_LIST ${CMAKE_BINARY_DIR}/fuzz_targets.tsv)
if(ZKT_FUZZ)
  file(WRITE ${ZKT_FUZZ_TARGET_LIST} "")
endif()
if(ZKT_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
endif()

function(zkt_add_test name)
  if(NOT ZKT_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zkt_testing GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES ZKT_TEST_CODE ON)
  target_precompile_headers(${name} REUSE_FROM zkt_testing)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "ZKT_SOURCE_DIR=${PROJECT_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=1"
    TIMEOUT ${ZKT_TEST_TIMEOUT})
endfunction()

function(zkt_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "LIBS" ${ARGN})
  if(ZKT_TESTS)
    add_executable(${name}_replay ${ARG_SOURCE})
    target_link_libraries(${name}_replay PRIVATE ${ARG_LIBS} zkt_fuzz_replay)
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${ARG_CORPUS})
    set_tests_properties(${name}_replay PROPERTIES TIMEOUT ${ZKT_TEST_TIMEOUT})
  endif()
  if(ZKT_FUZZ)
    add_executable(${name}_fuzzer ${ARG_SOURCE})
    target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name}_fuzzer PRIVATE ${ARG_LIBS})
    file(APPEND ${ZKT_FUZZ_TARGET_LIST}
      "${name}\t${CMAKE_CURRENT_BINARY_DIR}/${name}_fuzzer\t${ARG_CORPUS}\n")
  endif()
endfunction()
