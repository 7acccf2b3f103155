# tarnelo_library(name [LINK libs...]): one static library from every .cpp/.h/.qrc in the folder.
#
# Its public include root, build/include/<name>, holds links to this folder's headers only, under the
# folder's own path (build/include/tarnelo_catalog/catalog/po_list.h), so includes keep the form
# "catalog/po_list.h" while a library sees only its own headers and those of the libraries it links:
# the build itself refuses a catalog file that includes a window header. A ui subfolder is a library
# of its own, so the core library's root leaves it out.
function(tarnelo_library name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  set(headers ${sources})
  list(FILTER headers INCLUDE REGEX "\\.h$")

  # Rebuilt at each configure; the glob above reconfigures when a header comes or goes.
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    get_filename_component(header_name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${header_name} SYMBOLIC)
  endforeach()

  if(cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
  set_property(GLOBAL APPEND PROPERTY TARNELO_LIBRARIES ${name})
endfunction()
