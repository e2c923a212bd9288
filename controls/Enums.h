#pragma once

// Enumerations of the control library, with the values hosts store in their forms.
namespace ferrant {

namespace EnumBorderStyle {
enum : int { None = 0, Line = 1 };
}

namespace EnumJustify {
enum : int { JustifyLeft = 0, JustifyRight = 1, JustifyCenter = 2 };
}

namespace EnumDataType {
enum : int { Numeric = 0, AlphaNumeric = 1, Character = 2, Date = 3 };
}

namespace EnumViewer {
enum : int { Field = 0, Combo = 1 };
}

// The two keys FieldBox and its list react to.
namespace EnumKeyCode {
enum : int { KEnter = 13, KDown = 40 };
}

namespace EnumBottonStyle {
enum : int { btOK = 0, btCancel = 1 };
}

}  // namespace ferrant
