#pragma once
// Where forms and data modules find their text form files. The streaming layer installs a
// loader that reads the form file registered under the root's class name into the root;
// without one (or without a file for the class) a form keeps what its constructor built.

#include <functional>

namespace vcl {

class TComponent;

// Answers whether a form file was found and read.
using TFormResourceLoader = std::function<bool(TComponent& root)>;

// Installs the loader (an empty one removes it) and answers the previous one.
TFormResourceLoader SetFormResourceLoader(TFormResourceLoader loader);
bool LoadFormResource(TComponent& root);

}  // namespace vcl
