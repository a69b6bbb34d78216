# Debian packages the project needs, sourced by the run and test commands.
# qt6-multimedia-dev brings libqt6multimedia6, whose QSoundEffect plays through
# PulseAudio (libpulse0): a desktop's PulseAudio or PipeWire answers it.
# qt6-translations-l10n holds Qt's own Chinese texts (qtbase_zh_CN.qm), which the
# program loads so that the buttons of the standard dialogs read 确定, 是, 否.
# libsdl2-dev: steering wheels, pedals and gamepads (SDL's joystick and game-controller API, no video).
BUILD_PACKAGES=(build-essential cmake pkg-config qt6-base-dev qt6-multimedia-dev qt6-translations-l10n libgl-dev
                fontconfig libsdl2-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev)
# Chinese text needs a CJK font, at build time too (the vehicle pictures are drawn then).
CJK_FONT_PACKAGES=(fonts-noto-cjk)
# A sound server for a machine that has none running (scripts/sound-server.sh).
SOUND_SERVER_PACKAGES=(pulseaudio pulseaudio-utils)
