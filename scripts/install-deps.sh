#!/usr/bin/env bash
# Installs the Debian packages Velumo needs to build, test and run.
# Only what is missing is installed; nothing is ever installed by hand.
set -euo pipefail

packages=(
    # build tools
    g++ cmake ninja-build ccache pkg-config
    # libraries
    qt6-base-dev qt6-base-dev-tools libgl-dev zlib1g-dev libjpeg62-turbo-dev
    # Qt's own Simplified Chinese texts (file dialogs, standard buttons, command-line help)
    qt6-translations-l10n
    # songs and the album encoder: decoding and encoding with FFmpeg, playing through Qt Multimedia
    libavformat-dev libavcodec-dev libswresample-dev libavutil-dev libswscale-dev qt6-multimedia-dev
    # simplified and traditional Chinese for karaoke lines: OpenCC and its dictionaries
    libopencc-dev libopencc-data
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # the sanitizer and fuzzing tree (scripts/sanitize.sh, scripts/fuzz.sh): clang, its ASan,
    # UBSan and libFuzzer runtimes, and llvm-symbolizer for readable reports
    clang libclang-rt-14-dev llvm-14
    # the ffmpeg tool makes the songs the tests import and probes the albums they write
    ffmpeg
    # DVD disc images: dvdauthor authors the title and fills its navigation packs, genisoimage
    # writes the UDF + ISO 9660 image; the tests read images back with xorriso
    dvdauthor genisoimage xorriso
    # running: CJK fonts for the Chinese interface, a virtual display for headless runs;
    # xdg-open opens folders and pages in the desktop's programs
    fonts-noto-cjk fonts-wqy-zenhei xvfb xauth e2fsprogs xdg-utils
    # the tests that read windows back from an X server of their own
    libxcb1-dev
    # the installation test: checking the desktop entry, the metainfo and the manual page;
    # dpkg-shlibdeps for the package's library dependencies
    desktop-file-utils appstream man-db dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null 2>&1; then
        sudo_cmd=(sudo)
    else
        echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
        exit 1
    fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
