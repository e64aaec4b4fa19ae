#include "editor/application.h"
#include "support/scratch_folder.h"
#include "support/volume.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    Volume::enterPrivateMountTable();
    testing::InitGoogleTest(&argc, argv);

    // No display is needed, and neither the user's desktop nor their settings take part.
    const ScratchFolder settings;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", settings.path().c_str());
    qputenv("XDG_RUNTIME_DIR", settings.path().c_str());
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_SCALE_FACTOR");

    const editor::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
