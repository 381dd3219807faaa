/*
 * Names a version resource's language identifier from two static tables, looked up in order. Whole
 * identifiers are tried first, then the primary language in the low ten bits, then a hexadecimal
 * fallback.
 */
#include "system/zkt_language_names.h"

namespace zkt {

namespace {

struct Named {
  uint16_t Id;
  const char16_t* Name;
};

// Searched linearly, so order does not matter; the first matching Id wins.
constexpr Named kLanguages[] = {
    {0x0000, u"Language Neutral"},        {0x0404, u"Chinese (Taiwan)"},
    {0x0405, u"Czech (Czech Republic)"},  {0x0406, u"Danish (Denmark)"},
    {0x0407, u"German (Germany)"},        {0x0408, u"Greek (Greece)"},
    {0x0409, u"English (United States)"}, {0x040A, u"Spanish (Spain, Traditional Sort)"},
    {0x040B, u"Finnish (Finland)"},       {0x040C, u"French (France)"},
    {0x040E, u"Hungarian (Hungary)"},     {0x0410, u"Italian (Italy)"},
    {0x0411, u"Japanese (Japan)"},        {0x0412, u"Korean (Korea)"},
    {0x0413, u"Dutch (Netherlands)"},     {0x0414, u"Norwegian, Bokmål (Norway)"},
    {0x0415, u"Polish (Poland)"},         {0x0416, u"Portuguese (Brazil)"},
    {0x0419, u"Russian (Russia)"},        {0x041D, u"Swedish (Sweden)"},
    {0x041F, u"Turkish (Turkey)"},        {0x0804, u"Chinese (People's Republic of China)"},
    {0x0807, u"German (Switzerland)"},    {0x0809, u"English (United Kingdom)"},
    {0x080C, u"French (Belgium)"},        {0x0816, u"Portuguese (Portugal)"},
    {0x0C07, u"German (Austria)"},        {0x0C09, u"English (Australia)"},
    {0x0C0A, u"Spanish (Spain)"},         {0x0C0C, u"French (Canada)"},
    {0x1009, u"English (Canada)"},
};

constexpr Named kPrimaryLanguages[] = {
    {0x01, u"Arabic"},   {0x04, u"Chinese"},    {0x05, u"Czech"},     {0x06, u"Danish"},
    {0x07, u"German"},   {0x08, u"Greek"},      {0x09, u"English"},   {0x0A, u"Spanish"},
    {0x0B, u"Finnish"},  {0x0C, u"French"},     {0x0E, u"Hungarian"}, {0x10, u"Italian"},
    {0x11, u"Japanese"}, {0x12, u"Korean"},     {0x13, u"Dutch"},     {0x14, u"Norwegian"},
    {0x15, u"Polish"},   {0x16, u"Portuguese"}, {0x19, u"Russian"},   {0x1D, u"Swedish"},
    {0x1F, u"Turkish"},
};

}  // namespace

vcl::String LanguageName(uint16_t languageId) {
  for (const Named& language : kLanguages)
    if (language.Id == languageId) return language.Name;
  // Example: 0x1409 is not in the table and its low ten bits are 0x09, so the result is "English".
  // 0x0400 has primary 0x00, which the primary table lacks, so it falls through to the hex form
  // even though 0x0000 is named.
  const uint16_t primary = languageId & 0x3FF;
  for (const Named& language : kPrimaryLanguages)
    if (language.Id == primary) return language.Name;
  // Always four hex digits, e.g. "Language 0x0027".
  return u"Language 0x" + vcl::IntToHex(languageId, 4);
}

}  // namespace zkt
