# Compiler settings shared by every target of the project.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# The pack's libraries are static, or shared with CMake's usual -DBUILD_SHARED_LIBS=ON (the
# packaging build); shared code and the object files linked into it are position-independent.
# The checked build stays static: its code is built position-dependent (below).
if(BUILD_SHARED_LIBS)
  if(ZKT_SANITIZE OR ZKT_FUZZ)
    message(FATAL_ERROR "BUILD_SHARED_LIBS is for packaging builds, without ZKT_SANITIZE and ZKT_FUZZ")
  endif()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

add_library(zkt_project_options INTERFACE)
# Warnings stop the project's own checked builds (./test.sh and CI), never a user's build,
# whose compiler may know warnings ours does not.
target_compile_options(zkt_project_options INTERFACE
  -Wall -Wextra -Wpedantic $<$<BOOL:${ZKT_WERROR}>:-Werror> -Wno-missing-field-initializers)
# g++ 12 reports std::basic_string's operator+ as overlapping memcpy at -O3 (a known false
# alarm of its -Wrestrict); later releases no longer do.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(zkt_project_options INTERFACE -Wno-restrict)
  # Optimised, it also takes std::string copies inlined into test code for overflowing ones
  # (-Wstringop-overflow, -Wstringop-overread, -Warray-bounds); the library code keeps these
  # warnings, and the checked build compiles test code unoptimised.
  if(NOT ZKT_SANITIZE)
    target_compile_options(zkt_project_options INTERFACE
      $<$<BOOL:$<TARGET_PROPERTY:ZKT_TEST_CODE>>:-Wno-stringop-overflow$<SEMICOLON>-Wno-stringop-overread$<SEMICOLON>-Wno-array-bounds>)
  endif()
endif()
target_compile_definitions(zkt_project_options INTERFACE
  ZKT_VERSION="${PROJECT_VERSION}")

# Fuzzing builds every library with coverage hooks, so libFuzzer sees the branches of the
# readers it drives and not only those of the fuzzer's own file; the sanitizers catch what it
# finds. The fuzzer programs themselves add -fsanitize=fuzzer (zkt_add_fuzz_target).
if(ZKT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZKT_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
  endif()
  set(ZKT_SANITIZE ON)
  target_compile_options(zkt_project_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(zkt_project_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

if(ZKT_SANITIZE)
  # The undefined-behaviour checks leave out those that watch every pointer use (null,
  # alignment, pointer-overflow): AddressSanitizer already stops at a null access, x86 reads
  # misaligned data, and their records took three quarters of each program's data, a quarter
  # of its code and a quarter of the compile time.
  set(zkt_undefined_checks -fsanitize=undefined -fno-sanitize=null,alignment,pointer-overflow
      -fno-sanitize-recover=undefined)
  set(zkt_sanitizers -fsanitize=address ${zkt_undefined_checks} -fno-omit-frame-pointer)
  # The code under test carries both sanitizers. The test programs' own code (ZKT_TEST_CODE)
  # keeps AddressSanitizer only: the undefined-behaviour checks would cost a quarter of its
  # compile time and guard nothing but the tests' own arithmetic.
  list(JOIN zkt_undefined_checks "$<SEMICOLON>" zkt_undefined_list)
  target_compile_options(zkt_project_options INTERFACE -fsanitize=address
    "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:ZKT_TEST_CODE>>>:${zkt_undefined_list}>"
    -fno-omit-frame-pointer)
  target_link_options(zkt_project_options INTERFACE ${zkt_sanitizers})
  # The checked programs are built position-dependent: position-independent ones carried a
  # relocation for every pointer in their data, a quarter of their size on disk.
  target_compile_options(zkt_project_options INTERFACE -fno-pie)
  target_link_options(zkt_project_options INTERFACE -no-pie)
  # The line tables of a hundred and fifty programs, each with the whole pack, filled gigabytes;
  # compressed they take two fifths of the room for half a second more per link.
  target_link_options(zkt_project_options INTERFACE -Wl,--compress-debug-sections=zlib)
  # The checked build is for finding faults, not for speed: -Og with line tables keeps the
  # sanitizers' reports exact and compiles in under half the time of -O2 with full debug data
  # (and in three quarters of the time of -O1, while the tests run nearly as fast).
  # Test programs (ZKT_TEST_CODE) are mostly assertion macros that run once: at -O0 they
  # compile in two thirds of the time, and the code they test keeps -Og.
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    target_compile_options(zkt_project_options INTERFACE
      $<IF:$<BOOL:$<TARGET_PROPERTY:ZKT_TEST_CODE>>,-O0,-Og> -g1)
  endif()
endif()

# lld links the many test programs several times faster than the default linker.
find_program(ZKT_LLD ld.lld)
if(ZKT_LLD)
  add_link_options(-fuse-ld=lld)
endif()
