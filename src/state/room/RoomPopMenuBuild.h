#pragma once
// Builds a room pop menu from its layout in `Datas\UI.bin` (the UI manager's pop menu layer,
// replacing the one there). A layout that cannot be built is logged under the caller's name and
// leaves no menu: false.
namespace roompopmenus {

bool BuildPopMenu(const char* layout, const char* function);

} // namespace roompopmenus
