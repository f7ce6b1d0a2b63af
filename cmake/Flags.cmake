# Texts of the system are GBK narrow strings: literals are compiled to GBK bytes. g++ converts
# them itself. clang has no such option: its compiles go through cmake/clang-gbk, which
# preprocesses, converts the narrow literals of the unit with the small gbk_literals tool (built
# here, for the machine that builds) and compiles the result.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=GBK>)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(gbk_source ${CMAKE_SOURCE_DIR}/cmake/gbk_literals.cpp)
  set(gbk_tool ${CMAKE_BINARY_DIR}/gbk_literals)
  if(NOT EXISTS ${gbk_tool} OR ${gbk_source} IS_NEWER_THAN ${gbk_tool})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -O2 -std=c++17 ${gbk_source} -o ${gbk_tool}
                    RESULT_VARIABLE gbk_result)
    if(gbk_result)
      message(FATAL_ERROR "cannot build ${gbk_tool} from ${gbk_source}")
    endif()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${gbk_source})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/clang-gbk ${gbk_tool} ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
# A batch of sources that fails to compile names its sources and the way out (cmake/unity-hint).
if(QEL_UNITY_TESTS OR QEL_UNITY_LIBS)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/unity-hint ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

if(QEL_SANITIZE OR QEL_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# libFuzzer's coverage in every object (clang only): the same objects make the test programs,
# linked as usual (the sanitizer runtime holds the coverage hooks), and the fuzz targets, linked
# with -fsanitize=fuzzer. One build serves both.
if(QEL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The network transport and its tests are built on Asio, which includes <chrono>; that header
# holds a micro sign with no GBK form, so their code keeps UTF-8 literals. It carries no text of
# the system (strings on the wire are bytes it is handed). The network library, the test peer and
# the network tests are UTF-8 as wholes (an option of the target lets their sources share
# batches); the benchmark (through the wrapper the one benchmark program compiles it by, see
# bench/CMakeLists.txt) and the tool built on them are single sources of mixed targets.
# Called once every directory is added, because source properties are kept per directory.
function(qel_utf8_sources)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  foreach(target qel_net qel_testpeer test_net)
    if(TARGET ${target})
      target_compile_options(${target} PRIVATE -fexec-charset=UTF-8)
    endif()
  endforeach()
  set(files ${CMAKE_BINARY_DIR}/bench/sources/bench_net.cpp ${CMAKE_SOURCE_DIR}/tools/testpeer.cpp)
  set(dirs ${CMAKE_SOURCE_DIR})
  get_directory_property(known DIRECTORY ${CMAKE_SOURCE_DIR} SUBDIRECTORIES)
  if("${CMAKE_SOURCE_DIR}/bench" IN_LIST known)
    list(APPEND dirs ${CMAKE_SOURCE_DIR}/bench)
  endif()
  set_source_files_properties(${files} DIRECTORY ${dirs} PROPERTIES COMPILE_OPTIONS "-fexec-charset=UTF-8")
endfunction()

# qel_test_code(target): the test programs, the fixture writers and the test peer are test code.
# In the sanitizer build they compile unoptimised and without debug information (a failed check
# names its file and line itself; reports of the sanitizers still name the functions), without
# libFuzzer's coverage (no fuzz target links them) and without UBSan's dynamic type checks, which
# guard the casts of the game's own code: together they more than halve what a test source costs
# (docs/ci-cost.md).
function(qel_test_code target)
  if(QEL_SANITIZE OR QEL_FUZZ)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O0 -g0> -fno-sanitize=vptr)
  endif()
  if(QEL_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
endfunction()

# Linking is a large share of the build: every test program, tool and the client link the whole
# group of libraries. mold links them several times faster than the default linker.
find_program(QEL_MOLD ld.mold)
if(QEL_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
