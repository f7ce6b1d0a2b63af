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
# holds a micro sign with no GBK form, so these sources keep UTF-8 literals. They carry no text
# of the system (strings on the wire are bytes they are handed). Called once every directory is
# added, because source properties are kept per directory.
function(qel_utf8_sources)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/net/*.cpp ${CMAKE_SOURCE_DIR}/tests/net/*.cpp
       ${CMAKE_SOURCE_DIR}/tests/support/net/*.cpp
       ${CMAKE_SOURCE_DIR}/bench/bench_net.cpp ${CMAKE_SOURCE_DIR}/tools/testpeer.cpp)
  set(dirs ${CMAKE_SOURCE_DIR})
  get_directory_property(known DIRECTORY ${CMAKE_SOURCE_DIR} SUBDIRECTORIES)
  foreach(sub tests tests/support bench)
    if("${CMAKE_SOURCE_DIR}/${sub}" IN_LIST known)
      list(APPEND dirs ${CMAKE_SOURCE_DIR}/${sub})
    endif()
  endforeach()
  if(files)
    set_source_files_properties(${files} DIRECTORY ${dirs} PROPERTIES COMPILE_OPTIONS "-fexec-charset=UTF-8")
  endif()
endfunction()

# Linking is a large share of the build: every test program, tool and the client link the whole
# group of libraries. mold links them several times faster than the default linker.
find_program(QEL_MOLD ld.mold)
if(QEL_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
