# Debian packages through CPack, one per install component (cmake/ZktInstall.cmake):
#   libzkt-tools0.1   the shared libraries, from a build with -DBUILD_SHARED_LIBS=ON
#   libzkt-tools-dev  headers, CMake package, zkt-tools.pc, and the libraries of a static build
#   panoshow          the program with its desktop entry, icons and AppStream data
# Their dependencies on the system's libraries are read from the binaries (dpkg-shlibdeps).
# Made with: cpack -G DEB --config BUILD/CPackConfig.cmake (README.md, "Debian packages").
include_guard(GLOBAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zkt-tools)
set(CPACK_PACKAGE_VENDOR "The ZKT-Tools authors")
set(CPACK_PACKAGE_CONTACT "The ZKT-Tools authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)

set(CPACK_COMPONENTS_ALL zkt_development panoshow)
set(CPACK_COMPONENT_ZKT_DEVELOPMENT_DESCRIPTION
    "ZKT-Tools development files\n Headers, CMake package and pkg-config file of the ZKT-Tools\n pack of self-drawn user-interface controls for C++20 programs.")
set(CPACK_COMPONENT_PANOSHOW_DESCRIPTION
    "Presentation of the ZKT-Tools controls\n Panoshow shows every control of the ZKT-Tools pack in a live demo.")
set(CPACK_DEBIAN_ZKT_DEVELOPMENT_PACKAGE_NAME libzkt-tools-dev)
set(CPACK_DEBIAN_PANOSHOW_PACKAGE_NAME panoshow)
set(CPACK_DEBIAN_PANOSHOW_PACKAGE_SECTION x11)
# A program built against the pack needs the development files of what the pack links.
set(CPACK_DEBIAN_ZKT_DEVELOPMENT_PACKAGE_DEPENDS
    "libfreetype-dev, libfontconfig-dev, libx11-dev, libxext-dev, libxtst-dev, libpng-dev, libjpeg-dev, zlib1g-dev, libpugixml-dev, libicu-dev, libcups2-dev, libdbus-1-dev, pkg-config")
# The program draws its text with the system's fonts, which it finds through fontconfig.
set(CPACK_DEBIAN_PANOSHOW_PACKAGE_DEPENDS "fonts-dejavu-core")
if(BUILD_SHARED_LIBS)
  list(APPEND CPACK_COMPONENTS_ALL zkt_libraries)
  set(CPACK_COMPONENT_ZKT_LIBRARIES_DESCRIPTION
      "ZKT-Tools shared libraries\n The ZKT-Tools pack of self-drawn user-interface controls for C++20 programs.")
  set(CPACK_DEBIAN_ZKT_LIBRARIES_PACKAGE_NAME
      libzkt-tools${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
  set(CPACK_DEBIAN_ZKT_LIBRARIES_PACKAGE_SECTION libs)
  set(CPACK_COMPONENT_ZKT_DEVELOPMENT_DEPENDS zkt_libraries)
  set(CPACK_COMPONENT_PANOSHOW_DEPENDS zkt_libraries)
  # dpkg-shlibdeps finds the pack's own libraries in the build.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS)
  foreach(library IN LISTS ZKT_PACK_LIBRARIES)
    get_target_property(dir ${library} BINARY_DIR)
    list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${dir})
  endforeach()
endif()
include(CPack)
