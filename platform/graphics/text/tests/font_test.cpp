/*
 * Tests TFont in four areas: conversion between point size and cell height, how many times
 * OnChange fires and with which sender, Assign with its single notification and its rejection of
 * other classes, and which quality settings turn anti-aliasing off.
 */
#include "platform/graphics/font.h"

#include <gtest/gtest.h>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

TEST(FontTest, SizeAndHeightConvertAt96PixelsPerInch) {
  TFont font;
  // At 96 pixels per inch a height is minus the size times 96 / 72, rounded: 8 gives 10.67 and so
  // -11, 10 gives 13.33 and so -13, and 1 gives -1. Each size must also read back unchanged.
  const struct { int Size, Height; } cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {1, -1}};
  for (const auto& c : cases) {
    font.SetSize(c.Size);
    EXPECT_EQ(font.Height(), c.Height) << c.Size;
    EXPECT_EQ(font.Size(), c.Size) << c.Size;
  }
  // 20 pixels times 72 / 96 is 15 points, which reads back negative because it is a cell height.
  font.SetHeight(20);  // a cell height reads back as a negative size
  EXPECT_EQ(font.Size(), -15);
}

TEST(FontTest, OnChangeFiresOnceForEachRealChange) {
  TFont font;
  int changes = 0;
  TObject* sender = nullptr;
  font.OnChange = [&](TObject* s) {
    ++changes;
    sender = s;
  };
  font.SetName(u"Arial");
  font.SetName(u"Arial");
  font.SetStyle({fsBold, fsItalic});
  font.SetStyle({fsItalic, fsBold});
  font.SetColor(clRed);
  font.SetOrientation(900);
  font.SetQuality(fqNonAntialiased);
  font.SetCharset(SYMBOL_CHARSET);
  font.SetPitch(fpFixed);
  font.SetSize(font.Size());
  // Of the ten setter calls, three change nothing: the repeated name, the same styles in another
  // order, and the current size. The other seven each fire once.
  EXPECT_EQ(changes, 7);
  EXPECT_EQ(sender, &font);
}

TEST(FontTest, AssignCopiesEveryPropertyAndNotifiesOnce) {
  TFont source;
  source.SetName(u"Courier New");
  source.SetHeight(-17);
  source.SetStyle({fsUnderline, fsStrikeOut});
  source.SetColor(clBlue);
  source.SetOrientation(450);
  source.SetQuality(fqAntialiased);
  source.SetCharset(ANSI_CHARSET);
  source.SetPitch(fpVariable);

  TFont target;
  int changes = 0;
  target.OnChange = [&](TObject*) { ++changes; };
  target.Assign(&source);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(target.Name(), u"Courier New");
  EXPECT_EQ(target.Height(), -17);
  EXPECT_TRUE(target.Style() == TFontStyles({fsUnderline, fsStrikeOut}));
  EXPECT_EQ(target.Color(), clBlue);
  EXPECT_EQ(target.Orientation(), 450);
  EXPECT_EQ(target.Quality(), fqAntialiased);
  EXPECT_EQ(target.Charset(), ANSI_CHARSET);
  EXPECT_EQ(target.Pitch(), fpVariable);

  // Assigning equal values again fires no change at all.
  target.Assign(&source);
  EXPECT_EQ(changes, 1);
}

TEST(FontTest, AssignFromAnotherClassRaises) {
  TFont font;
  TPersistent other;
  // Both a TPersistent that is not a TFont and a null source raise EConvertError.
  EXPECT_THROW(font.Assign(&other), EConvertError);
  EXPECT_THROW(font.Assign(nullptr), EConvertError);
}

TEST(FontTest, OnlyNonAntialiasedAndDraftQualityDrawHardEdges) {
  TFont font;
  for (TFontQuality q : {fqDefault, fqProof, fqAntialiased, fqClearType, fqClearTypeNatural}) {
    font.SetQuality(q);
    EXPECT_TRUE(font.Antialiased()) << q;
  }
  // Only these two qualities report hard edges; every other quality tested reports anti-aliasing.
  for (TFontQuality q : {fqNonAntialiased, fqDraft}) {
    font.SetQuality(q);
    EXPECT_FALSE(font.Antialiased()) << q;
  }
}

}  // namespace
}  // namespace vcl
