#!/bin/sh
# Seeds of the settings-file target: the seven display values as the game
# stores them, and a file with damaged lines.
set -e
dir="$1/settings"
mkdir -p "$dir"
printf '3dOnlyEmulation=0\n3dRendering=1\nEnvironment=1\nExpect8BitTexture=1\nForceAllUpdate=0\nFullScreen=1\nSurfaceOnVideo=0\nUseWheel=0\n' > "$dir/stored"
printf 'FullScreen=0\r\nUseWheel=4294967295\n=7\nbad\nBig=99999999999\nEnvironment=1\nFullScreen=-1\n' > "$dir/damaged"
