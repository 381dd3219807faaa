#pragma once
// The readable catalog sources: packages with their components, and the products of the
// control center's first section.

#include <string>
#include <vector>

namespace catalog_gen {

struct Component {
  std::string ClassName;
  bool New = false;
  std::string Description;
};

struct Package {
  std::string Name;
  std::vector<Component> Components;
};

struct Product {
  int Tag = 0;
  std::string Name;
  std::string Description;
};

// "package NAME" lines open packages; "CLASS|NEW|DESCRIPTION" lines add components. Raises
// std::runtime_error naming the line of anything else.
std::vector<Package> ParsePackages(const std::string& text);
// "TAG|NAME|DESCRIPTION" lines.
std::vector<Product> ParseProducts(const std::string& text);

}  // namespace catalog_gen
