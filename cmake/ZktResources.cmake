# zkt_add_resources(target NAME name FILES entry…)
#   Embeds files in target as named resources, found at run time with vcl::FindResource /
#   vcl::LoadResource (platform/base/resources.h). Each entry is RESNAME=path, or a plain path,
#   which is named by its file name without extension in upper case ("hint_error.png" becomes
#   HINT_ERROR). Paths are relative to the calling directory. For a static library target, the
#   resources reach every program that links it.
include_guard(GLOBAL)

if(NOT TARGET zkt_resgen)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/resgen ${PROJECT_BINARY_DIR}/tools/resgen)
endif()

function(zkt_add_resources target)
  cmake_parse_arguments(ARG "" "NAME" "FILES" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_FILES)
    message(FATAL_ERROR "zkt_add_resources(${target}) needs NAME and FILES")
  endif()
  set(specs)
  set(inputs)
  foreach(entry IN LISTS ARG_FILES)
    if(entry MATCHES "^([A-Za-z0-9_.-]+)=(.+)$")
      set(resource ${CMAKE_MATCH_1})
      set(path ${CMAKE_MATCH_2})
    else()
      set(path ${entry})
      get_filename_component(resource ${entry} NAME_WE)
      string(TOUPPER ${resource} resource)
    endif()
    get_filename_component(path ${path} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND specs "${resource}=${path}")
    list(APPEND inputs ${path})
  endforeach()

  set(library ${target}_resources_${ARG_NAME})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${library}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND zkt_resgen ${output} ${specs}
    DEPENDS zkt_resgen ${inputs}
    COMMENT "Embedding resources ${ARG_NAME} in ${target}"
    VERBATIM)
  # An object library, so the table's registration is linked in even though nothing names it.
  add_library(${library} OBJECT ${output})
  target_link_libraries(${library} PUBLIC zkt_platform_base)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "OBJECT_LIBRARY" OR type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${library} $<TARGET_OBJECTS:${library}>)
  else()
    target_link_libraries(${target} PRIVATE ${library})
  endif()
endfunction()
