# Fonts and text of zkt_platform_graphics: faces through fontconfig, glyphs through FreeType.
find_package(Freetype REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ZKT_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

target_sources(zkt_platform_graphics PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_text.cpp
)
target_link_libraries(zkt_platform_graphics PRIVATE Freetype::Freetype PkgConfig::ZKT_FONTCONFIG)
