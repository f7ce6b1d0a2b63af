set(QEL_FOLDER_LIBS "")

# qel_folder_library(folder): a static library of every source below src/<folder>.
function(qel_folder_library folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.c)
  set(target qel_${folder})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC qel_thirdparty)
    list(APPEND QEL_FOLDER_LIBS ${target})
    set(QEL_FOLDER_LIBS ${QEL_FOLDER_LIBS} PARENT_SCOPE)
  endif()
endfunction()

# qel_all: every folder library, linked as one group so that calls across folders resolve in
# whatever direction they go.
function(qel_link_group)
  add_library(qel_all INTERFACE)
  target_include_directories(qel_all INTERFACE ${CMAKE_SOURCE_DIR}/src)
  string(REPLACE ";" "," group "${QEL_FOLDER_LIBS}")
  target_link_libraries(qel_all INTERFACE "$<LINK_GROUP:RESCAN,${group}>" qel_thirdparty)
endfunction()
