# Fonts and text of zkt_platform_graphics: faces through fontconfig, glyphs through FreeType.
find_package(Freetype REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(PNG REQUIRED)
pkg_check_modules(ZKT_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

set(zkt_text_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(zkt_platform_graphics PRIVATE
  ${zkt_text_dir}/../font.cpp
  ${zkt_text_dir}/box_test_font.cpp
  ${zkt_text_dir}/draw_text.cpp
  ${zkt_text_dir}/ellipsis.cpp
  ${zkt_text_dir}/font_registry.cpp
  ${zkt_text_dir}/font_substitution.cpp
  ${zkt_text_dir}/freetype_font.cpp
  ${zkt_text_dir}/freetype_library.cpp
  ${zkt_text_dir}/glyph_raster.cpp
  ${zkt_text_dir}/line_breaking.cpp
  ${zkt_text_dir}/outline_spans.cpp
  ${zkt_text_dir}/prefix_text.cpp
  ${zkt_text_dir}/rtl_order.cpp
  ${zkt_text_dir}/text_engine.cpp
)
target_link_libraries(zkt_platform_graphics PRIVATE Freetype::Freetype PkgConfig::ZKT_FONTCONFIG)

zkt_add_test(test_platform_text
  SOURCES
    ${zkt_text_dir}/tests/draw_text_test.cpp
    ${zkt_text_dir}/tests/font_test.cpp
    ${zkt_text_dir}/tests/text_engine_test.cpp
    ${zkt_text_dir}/tests/coverage_image.cpp
  LIBS zkt_platform_graphics Freetype::Freetype PNG::PNG
)
if(ZKT_TESTS)
  add_executable(text_sample ${zkt_text_dir}/tests/text_sample.cpp
                             ${zkt_text_dir}/tests/coverage_image.cpp)
  target_link_libraries(text_sample PRIVATE zkt_platform_graphics PNG::PNG)
endif()

zkt_add_fuzz_target(draw_text_fuzz
  SOURCE ${zkt_text_dir}/fuzz/draw_text_fuzz.cpp
  LIBS zkt_platform_graphics
  CORPUS ${zkt_text_dir}/fuzz/corpus
)
