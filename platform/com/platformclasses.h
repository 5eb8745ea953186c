// The platform's components by name: the common dialog, the FlexGrid, the TreeView and
// the imaging control. Programs that create them by name register them at start-up.
#pragma once

namespace com {

// Registers "MSComDlg.CommonDialog", "MSFlexGridLib.MSFlexGrid", "MSComctlLib.TreeView"
// and "csXImage.ImageBox". The grid and the tree need a container to be created on.
void RegisterPlatformClasses();

} // namespace com
