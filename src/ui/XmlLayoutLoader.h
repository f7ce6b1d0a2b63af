#pragma once
// The layout loader of the client: the XML interface parser, registering names in the given table.
#include <memory>

#include "ui/UILayoutLoader.h"

namespace Ctl2D {
class ILayoutNameTable;
}

std::unique_ptr<IUILayoutLoader> MakeXmlLayoutLoader(Ctl2D::ILayoutNameTable* names);
