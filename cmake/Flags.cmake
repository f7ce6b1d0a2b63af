# Texts of the system are GBK narrow strings: literals are compiled to GBK bytes. clang refuses
# the option, so the fuzz build keeps UTF-8 literals (only texts change, never parsing).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=GBK>)
endif()
add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

if(QEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QEL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The network transport and its tests are built on Asio, which includes <chrono>; that header
# holds a micro sign with no GBK form, so these sources keep UTF-8 literals. They carry no text
# of the system (strings on the wire are bytes they are handed). Called once every directory is
# added, because source properties are kept per directory.
function(qel_utf8_sources)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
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
