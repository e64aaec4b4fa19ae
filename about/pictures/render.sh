#!/usr/bin/env bash
# Remakes icon.png, railcar.png and help.png from the drawings in source/.
set -euo pipefail
cd "$(dirname "$0")"
../../scripts/install-packages.sh run pictures

# Without metadata, an unchanged source gives an unchanged file.
plain=(-strip -define 'png:exclude-chunks=date,time')

convert source/icon.xpm "${plain[@]}" PNG8:icon.png
convert source/railcar.xpm "${plain[@]}" PNG24:railcar.png
rsvg-convert source/help.svg | convert png:- -alpha off "${plain[@]}" PNG24:help.png
