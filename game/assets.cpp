// Loading the art and sounds into the sprite and sound tables, in a fixed order.
#include "game/asset_files.h"
#include "game/codes.h"
#include "game/sprites.h"
#include "kit/kit.h"

// Files load in table order; the first failure shows that file's text and returns -1, leaving the
// sprites already set in place.
int LoadImages() {
    for (const ImageFile& file : kImageFiles) {
        const SheetLayout& sheet = file.sheet;
        int handles[kMostCells];
        int cells = 1;
        bool failed;
        if (file.whole()) {
            handles[0] = kit::LoadImage(file.path, 0);
            failed = handles[0] == -1;
        } else {
            cells = sheet.cells();
            failed = kit::LoadImageCells(file.path, cells, sheet.across, sheet.down, sheet.cellWidth,
                                         sheet.cellHeight, handles, 0) == -1;
        }
        if (failed) {
            kit::ShowMessageBox(file.failureText, MessageCaption);
            return -1;
        }
        // Cell i becomes sprite firstId + idStep * i: the joker sheet, firstId 23 and step -1,
        // puts its back at 23 and its face at 22.
        for (int i = 0; i < cells; ++i) SetSprite(handles[i], file.firstId + file.idStep * i);
    }
    return 0;
}

int LoadSounds() {
    for (int index = 0; index < SoundCount; ++index) {
        const int handle = kit::LoadSound(kSoundFiles[index].path, 3, -1);
        if (handle == -1) {
            kit::ShowMessageBox(kSoundFiles[index].failureText, MessageCaption);
            return -1;
        }
        // A sound's index in kSoundFiles is its id.
        SetSound(handle, index);
    }
    return 0;
}
