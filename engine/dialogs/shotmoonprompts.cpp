/*
 * Blocks in the dialog's modal loop until it is answered.
 */
#include "shotmoonprompts.h"

int32_t ShotMoonPrompts::AskShootMoonChoice() { return dialog_.exec(); }
