#pragma once

// Words the settings dialogs hand to the input pad and the input-selection dialog; both
// services look them up in their own data files, so the texts must stay exactly as they are.

// Input-helper keywords of the condition dialogs' edits: "TRISIFT_", the condition's short
// name, "_" and the field. The any-distance keyword is spelt "TRISFT_DIS_ANY".
extern const char* const kInputHelperKeywords[];
extern const int kInputHelperKeywordCount;
// Keyword of every dialog's level-tolerance edit.
extern const char* const kLevelToleranceKeyword;

// One use of an input-selection key: the title shown with it and the size of the text
// buffer handed to the dialog.
struct InputSelectionUse {
    const char* key;
    const char* title;
    int bufferSize;
};
extern const InputSelectionUse kInputSelectionUses[];
extern const int kInputSelectionUseCount;

// Buffer size of a key (every use of a key has the same), 0 for a key the module does not use.
int InputSelectionBufferSize(const char* key);
