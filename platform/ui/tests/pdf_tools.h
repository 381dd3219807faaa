#pragma once
// What the printer tests ask of a PDF through the poppler tools: the page count and size from
// pdfinfo, and page pictures from pdftoppm. Paths are the tests' own temporary files.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace vcl::testing {

inline std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  pclose(pipe);
  return out;
}

inline bool HaveTool(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// pdfinfo's "Key: value" lines, values trimmed; empty when the file is no PDF.
inline std::map<std::string, std::string> PdfInfo(const std::string& path) {
  std::map<std::string, std::string> fields;
  const std::string text = CommandOutput("pdfinfo '" + path + "' 2>/dev/null");
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
      size_t value = line.find_first_not_of(' ', colon + 1);
      fields[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
    }
    start = end + 1;
  }
  return fields;
}

}  // namespace vcl::testing
