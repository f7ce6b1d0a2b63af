set(QEL_FOLDER_LIBS "")
include(${CMAKE_SOURCE_DIR}/cmake/UnityAlone.cmake)

# qel_folder_library(folder): a static library of every source below src/<folder>.
function(qel_folder_library folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.c)
  set(target qel_${folder})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC qel_thirdparty)
    if(QEL_UNITY_LIBS)
      qel_unity_batches(${target} "${srcs}")
    endif()
    list(APPEND QEL_FOLDER_LIBS ${target})
    set(QEL_FOLDER_LIBS ${QEL_FOLDER_LIBS} PARENT_SCOPE)
  endif()
endfunction()

# qel_unity_batches(target sources): the C++ sources of one library compile in batches (CMake's
# unity build, docs/ci-cost.md). A batch holds sources of one directory only, split evenly into
# batches of at most QEL_UNITY_BATCH_SIZE: a source added to one directory changes the batches of
# that directory and of no other, and every source of a directory has been checked against every
# other. Sources listed in cmake/UnityAlone.cmake compile alone.
function(qel_unity_batches target srcs)
  set(alone ${QEL_UNITY_ALONE_SRC})
  list(TRANSFORM alone PREPEND ${CMAKE_SOURCE_DIR}/)
  set(dirs "")
  foreach(src ${srcs})
    if(NOT src MATCHES "\\.cpp$" OR src IN_LIST alone)
      continue()
    endif()
    get_filename_component(dir ${src} DIRECTORY)
    string(MD5 key ${dir})
    list(APPEND dirs ${dir})
    list(APPEND in_${key} ${src})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(dir ${dirs})
    string(MD5 key ${dir})
    list(LENGTH in_${key} count)
    math(EXPR batches "(${count} + ${QEL_UNITY_BATCH_SIZE} - 1) / ${QEL_UNITY_BATCH_SIZE}")
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    string(REGEX REPLACE "^src/" "" rel "${rel}")
    string(MAKE_C_IDENTIFIER "${rel}" group)
    set(index 0)
    foreach(src ${in_${key}})
      # Sources are dealt out in order, evenly: 9 sources in batches of 8 make 5 + 4.
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_property(SOURCE ${src} PROPERTY UNITY_GROUP ${group}_${batch})
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# qel_all: every folder library, linked as one group so that calls across folders resolve in
# whatever direction they go.
function(qel_link_group)
  add_library(qel_all INTERFACE)
  target_include_directories(qel_all INTERFACE ${CMAKE_SOURCE_DIR}/src)
  string(REPLACE ";" "," group "${QEL_FOLDER_LIBS}")
  target_link_libraries(qel_all INTERFACE "$<LINK_GROUP:RESCAN,${group}>" qel_thirdparty)
endfunction()

# qel_name_links(program dir names out_var): links <dir>/<name> -> program for each name, made
# when the program is built; out_var receives their paths. A program that serves several names
# (the fuzz program, the benchmark program) does what the name it is started under says.
function(qel_name_links program dir names out_var)
  set(links)
  foreach(name ${names})
    set(link ${dir}/${name})
    add_custom_command(OUTPUT ${link}
      COMMAND ${CMAKE_COMMAND} -E rm -f ${link}
      COMMAND ${CMAKE_COMMAND} -E create_symlink ${program} ${link}
      DEPENDS ${program} VERBATIM)
    list(APPEND links ${link})
  endforeach()
  set(${out_var} ${links} PARENT_SCOPE)
endfunction()
