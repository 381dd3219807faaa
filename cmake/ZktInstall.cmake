# Installing the pack: its libraries with their public headers and resource tables, the CMake
# package ZKTTools (targets ZKT::<library> and ZKT::pack), the pkg-config file zkt-tools.pc, and
# Panoshow with its desktop entry, icons and AppStream data.
#
# The pack is every library defined in the pack's folders, so a library added there later is
# installed and exported by itself; its headers are every .h file of those folders outside
# tests/, tools/ and fuzz/. Headers keep their paths below include/zkt-tools/, where the pack's
# headers find each other ("controls/zkt_speed_button.h"); a program includes them as
# <zkt-tools/controls/zkt_speed_button.h>. Included last, once every target exists.
include_guard(GLOBAL)
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZKT_PACK_FOLDERS platform core controls forms system dialogs)
set(ZKT_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/zkt-tools)
set(ZKT_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZKTTools)
# The resource tables are object files: a program links them whole, so their registration runs
# although nothing names them (an archive member nobody refers to would be left out).
set(ZKT_INSTALL_OBJECTSDIR ${CMAKE_INSTALL_LIBDIR}/zkt-tools)

# The libraries defined in dir and below it, in the order they were made.
function(zkt_libraries_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  set(found)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC|SHARED)_LIBRARY$")
      list(APPEND found ${target})
    endif()
  endforeach()
  foreach(subdir IN LISTS subdirs)
    zkt_libraries_below(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The targets a library links, with the link-only wrapper taken off; other expressions are
# the build's own and are left out.
function(zkt_linked_targets library out)
  get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
  set(found)
  foreach(link IN LISTS links)
    if(link MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
      set(link ${CMAKE_MATCH_1})
    endif()
    if(TARGET ${link})
      list(APPEND found ${link})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(ZKT_PACK_LIBRARIES)
foreach(folder IN LISTS ZKT_PACK_FOLDERS)
  zkt_libraries_below(${PROJECT_SOURCE_DIR}/${folder} libraries)
  list(APPEND ZKT_PACK_LIBRARIES ${libraries})
endforeach()

# The pack's libraries in link order: each before the libraries it needs.
set(zkt_link_order)
function(zkt_visit library)
  if(library IN_LIST zkt_link_order OR NOT library IN_LIST ZKT_PACK_LIBRARIES)
    return()
  endif()
  zkt_linked_targets(${library} needs)
  foreach(need IN LISTS needs)
    zkt_visit(${need})
  endforeach()
  set(zkt_link_order ${library} ${zkt_link_order} PARENT_SCOPE)
endfunction()
foreach(library IN LISTS ZKT_PACK_LIBRARIES)
  zkt_visit(${library})
endforeach()

# What a program linking the installed libraries needs beyond them: a checked build's
# libraries call the sanitizers' run time and are built position-dependent.
set(zkt_user_link_options)
if(ZKT_SANITIZE)
  set(zkt_user_link_options ${zkt_sanitizers} -no-pie)
endif()

# Shared libraries carry the version in their file name and, as the interface may change with
# each minor version before 1.0, major and minor in their soname (libzkt_core.so.0.1). Installed
# outside the system's library folders they find each other, and Panoshow finds them, beside
# themselves.
set(zkt_install_rpath)
list(FIND CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES ${CMAKE_INSTALL_FULL_LIBDIR} zkt_system_libdir)
if(BUILD_SHARED_LIBS AND zkt_system_libdir EQUAL -1)
  set(zkt_install_rpath "$ORIGIN")
  file(RELATIVE_PATH zkt_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(panoshow PROPERTIES INSTALL_RPATH "$ORIGIN/${zkt_bin_to_lib}")
endif()

set(zkt_resource_objects)
foreach(library IN LISTS ZKT_PACK_LIBRARIES)
  string(REGEX REPLACE "^zkt_" "" export_name ${library})
  set_target_properties(${library} PROPERTIES EXPORT_NAME ${export_name})
  get_target_property(type ${library} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set_target_properties(${library} PROPERTIES
      VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
      INSTALL_RPATH "${zkt_install_rpath}")
  endif()
  # The source folder is where the build finds the headers; an installed library names the
  # install's include folders instead (install(TARGETS … INCLUDES) below).
  get_target_property(include_dirs ${library} INTERFACE_INCLUDE_DIRECTORIES)
  if(include_dirs)
    set(build_dirs)
    foreach(dir IN LISTS include_dirs)
      if(dir MATCHES "^\\$<")
        list(APPEND build_dirs "${dir}")
      else()
        list(APPEND build_dirs "$<BUILD_INTERFACE:${dir}>")
      endif()
    endforeach()
    set_target_properties(${library} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${build_dirs}")
  endif()
  # A library's resource tables reach its users as object files; an installed library names the
  # installed ones, by the exported name.
  get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
  if(links)
    list(TRANSFORM links REPLACE "^\\$<TARGET_OBJECTS:zkt_([^>]+)>$"
         "$<BUILD_INTERFACE:$<TARGET_OBJECTS:zkt_\\1>>;$<INSTALL_INTERFACE:$<TARGET_OBJECTS:ZKT::\\1>>")
    set_target_properties(${library} PROPERTIES INTERFACE_LINK_LIBRARIES "${links}")
  endif()
  zkt_linked_targets(${library} links)
  foreach(link IN LISTS links)
    get_target_property(type ${link} TYPE)
    if(type STREQUAL "OBJECT_LIBRARY" AND NOT link IN_LIST zkt_resource_objects)
      list(APPEND zkt_resource_objects ${link})
      string(REGEX REPLACE "^zkt_" "" object_export_name ${link})
      set_target_properties(${link} PROPERTIES EXPORT_NAME ${object_export_name})
    endif()
  endforeach()
endforeach()
if(zkt_user_link_options)
  target_link_options(zkt_platform_base INTERFACE "$<INSTALL_INTERFACE:${zkt_user_link_options}>")
endif()

add_library(zkt_pack INTERFACE)
set_target_properties(zkt_pack PROPERTIES EXPORT_NAME pack)
target_link_libraries(zkt_pack INTERFACE ${ZKT_PACK_LIBRARIES})
target_compile_features(zkt_pack INTERFACE cxx_std_20)

install(TARGETS ${ZKT_PACK_LIBRARIES} ${zkt_resource_objects} zkt_pack
  EXPORT ZKTToolsTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT zkt_development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT zkt_libraries
          NAMELINK_COMPONENT zkt_development
  OBJECTS DESTINATION ${ZKT_INSTALL_OBJECTSDIR} COMPONENT zkt_development
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} ${ZKT_INSTALL_INCLUDEDIR})

# The public headers, also the list the header check compiles. The list is made when CMake
# runs, as it does after any change to a library's sources.
set(ZKT_PUBLIC_HEADERS)
foreach(folder IN LISTS ZKT_PACK_FOLDERS)
  file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  list(FILTER headers EXCLUDE REGEX "(^|/)(tests|tools|fuzz)/")
  list(APPEND ZKT_PUBLIC_HEADERS ${headers})
endforeach()
list(SORT ZKT_PUBLIC_HEADERS)
foreach(header IN LISTS ZKT_PUBLIC_HEADERS)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${header} DESTINATION ${ZKT_INSTALL_INCLUDEDIR}/${folder}
          COMPONENT zkt_development)
endforeach()

install(EXPORT ZKTToolsTargets NAMESPACE ZKT:: DESTINATION ${ZKT_INSTALL_CMAKEDIR}
        COMPONENT zkt_development)
# Debian's libcups has no pkg-config file; the build then links it by its path.
set(ZKT_CUPS_MODULE "")
if(ZKT_CUPS_FOUND)
  set(ZKT_CUPS_MODULE "\"ZKT_CUPS cups\"")
endif()
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZKTToolsConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZKTToolsConfig.cmake INSTALL_DESTINATION ${ZKT_INSTALL_CMAKEDIR})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZKTToolsConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZKTToolsConfig.cmake
              ${PROJECT_BINARY_DIR}/ZKTToolsConfigVersion.cmake
        DESTINATION ${ZKT_INSTALL_CMAKEDIR} COMPONENT zkt_development)

# zkt-tools.pc, found from wherever the install was put (its prefix is the way up from its own
# folder): the resource tables, the libraries in link order and the system libraries they need,
# the same as ZKTToolsConfig.cmake.in looks up.
set(zkt_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH zkt_pc_prefix /${zkt_pc_dir} /)
string(REGEX REPLACE "/$" "" zkt_pc_prefix "${zkt_pc_prefix}")
set(zkt_pc_libs)
foreach(object_library IN LISTS zkt_resource_objects)
  list(APPEND zkt_pc_libs
       "\${libdir}/zkt-tools/objects-${CMAKE_BUILD_TYPE}/${object_library}/${object_library}.cpp.o")
endforeach()
list(APPEND zkt_pc_libs "-L\${libdir}")
foreach(library IN LISTS zkt_link_order)
  list(APPEND zkt_pc_libs -l${library})
endforeach()
if(NOT ZKT_CUPS_FOUND)
  list(APPEND zkt_pc_libs -lcups)
endif()
list(APPEND zkt_pc_libs -pthread ${zkt_user_link_options})
list(JOIN zkt_pc_libs " " zkt_pc_libs)
set(zkt_pc_requires "fontconfig freetype2 libpng libjpeg zlib icu-uc pugixml x11 xext xtst dbus-1")
if(ZKT_CUPS_FOUND)
  string(APPEND zkt_pc_requires " cups")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/zkt-tools.pc.in ${PROJECT_BINARY_DIR}/zkt-tools.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zkt-tools.pc DESTINATION ${zkt_pc_dir}
        COMPONENT zkt_development)

# Panoshow and what the desktop needs to list it: the entry, the icon at each size and the
# AppStream data, all under the program's id (shell/desktop/make_icons.py draws the icons).
set(ZKT_PANOSHOW_ID org.zkttools.Panoshow)
set(zkt_desktop ${PROJECT_SOURCE_DIR}/shell/desktop)
install(TARGETS panoshow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT panoshow)
install(FILES ${zkt_desktop}/${ZKT_PANOSHOW_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT panoshow)
install(FILES ${zkt_desktop}/${ZKT_PANOSHOW_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT panoshow)
file(GLOB zkt_icons RELATIVE ${zkt_desktop}/icons ${zkt_desktop}/icons/*.png)
foreach(icon IN LISTS zkt_icons)
  get_filename_component(size ${icon} NAME_WE)
  install(FILES ${zkt_desktop}/icons/${icon}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
          RENAME ${ZKT_PANOSHOW_ID}.png COMPONENT panoshow)
endforeach()

# The installed pack as a program outside this tree uses it (scripts/check-install): installed
# into a folder of the build, examples/hello built against it twice and pictured, every public
# header compiled alone. A header whose own source includes it first is compiled alone by every
# build already; the check compiles the others.
if(ZKT_TESTS)
  set(zkt_library_sources)
  foreach(library IN LISTS ZKT_PACK_LIBRARIES)
    get_target_property(sources ${library} SOURCES)
    get_target_property(source_dir ${library} SOURCE_DIR)
    foreach(source IN LISTS sources)
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${source_dir})
      list(APPEND zkt_library_sources ${source})
    endforeach()
  endforeach()
  set(zkt_headers_to_compile)
  foreach(header IN LISTS ZKT_PUBLIC_HEADERS)
    string(REGEX REPLACE "\\.h$" ".cpp" source ${PROJECT_SOURCE_DIR}/${header})
    set(first_include)
    if(source IN_LIST zkt_library_sources)
      file(STRINGS ${source} first_include REGEX "^#include " LIMIT_COUNT 1)
    endif()
    if(NOT first_include STREQUAL "#include \"${header}\"")
      list(APPEND zkt_headers_to_compile ${header})
    endif()
  endforeach()
  list(JOIN zkt_headers_to_compile "\n" zkt_headers_to_compile)
  file(WRITE ${PROJECT_BINARY_DIR}/install-check/headers.txt "${zkt_headers_to_compile}\n")

  set(zkt_check ${PROJECT_SOURCE_DIR}/scripts/check-install)
  set(zkt_check_dir ${PROJECT_BINARY_DIR}/install-check)
  add_test(NAME install_pack
           COMMAND ${zkt_check} install ${PROJECT_BINARY_DIR} ${zkt_check_dir}/prefix)
  add_test(NAME installed_hello
           COMMAND ${zkt_check} hello ${PROJECT_SOURCE_DIR} ${zkt_check_dir}/prefix ${zkt_check_dir})
  add_test(NAME installed_headers
           COMMAND ${zkt_check} headers ${zkt_check_dir}/prefix ${zkt_check_dir}/headers.txt)
  add_test(NAME install_pack_clean
           COMMAND ${zkt_check} clean ${zkt_check_dir}/prefix ${zkt_check_dir})
  set_tests_properties(install_pack PROPERTIES FIXTURES_SETUP installed_pack)
  set_tests_properties(installed_hello installed_headers PROPERTIES
                       FIXTURES_REQUIRED installed_pack TIMEOUT ${ZKT_TEST_TIMEOUT})
  set_tests_properties(install_pack_clean PROPERTIES FIXTURES_CLEANUP installed_pack)

  # The desktop's own checkers; the setup installs them, so a missing one fails the test.
  add_test(NAME panoshow_desktop_entry
           COMMAND desktop-file-validate ${zkt_desktop}/${ZKT_PANOSHOW_ID}.desktop)
  add_test(NAME panoshow_appstream_data
           COMMAND appstreamcli validate --no-net ${zkt_desktop}/${ZKT_PANOSHOW_ID}.metainfo.xml)
endif()

include(${PROJECT_SOURCE_DIR}/cmake/ZktPackaging.cmake)
