#pragma once
// The kind of a pop-tip message.
enum class PopTipType { None = 0, PureText = 1, Level = 2 };
