#pragma once
// The one QApplication the dialog tests need (offscreen).
void EnsureTestApplication();
