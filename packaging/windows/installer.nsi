; The Windows installer: the programs, their icons, their example files, README.txt and
; LICENSE.txt into the user's own program folder (no administrator rights), a Start menu entry for
; each program, and an uninstaller registered for the user in "Apps and features". Hungarian, as
; the programs are; /S installs (and uninstalls) silently.
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DSTAGE=FOLDER -DOUTFILE=SETUP.exe -DSIZE_KB=N \
;            packaging/windows/installer.nsi
; FOLDER holds the files to install and two that scripts/build-installer writes from the programs'
; list: programs.nsh, a PROGRAM line for each program (its name, its Start menu entry's name and
; what it shows), and installer-icon.nsh, INSTALLER_ICON, the icon of the installer and of its
; uninstall entry (the first program's); N is their size.

!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef STAGE
  !error "STAGE is not defined"
!endif
!ifndef OUTFILE
  !error "OUTFILE is not defined"
!endif
!ifndef SIZE_KB
  !error "SIZE_KB is not defined"
!endif

Unicode true
Target amd64-unicode  ; the programs are 64-bit Windows programs
SetCompressor /SOLID lzma
; No file's time on the build machine goes into the installer: the installed files get the time
; they are installed at, and the same files always give the same installer.
SetDateSave off
RequestExecutionLevel user
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\numteach"
!define START_MENU "$SMPROGRAMS\Numerikus módszerek"

Name "numteach ${VERSION}"
Caption "numteach ${VERSION} telepítése"
UninstallCaption "numteach ${VERSION} eltávolítása"
BrandingText "numteach ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\numteach"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!include "${STAGE}\installer-icon.nsh"  ; INSTALLER_ICON
!include "MUI2.nsh"
!define MUI_ICON "${STAGE}\${INSTALLER_ICON}"
!define MUI_UNICON "${STAGE}\${INSTALLER_ICON}"
!define MUI_ABORTWARNING
; The licence shown, to read, not to accept: it asks nothing of the one who installs.
!define MUI_PAGE_HEADER_TEXT "Licenc"
!define MUI_PAGE_HEADER_SUBTEXT "A numteach ${VERSION} az MIT-licenc alatt jelenik meg."
!define MUI_LICENSEPAGE_TEXT_TOP "A licenc szövege (angolul):"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "A programok az MIT-licenc alatt szabadon használhatók, másolhatók és továbbadhatók."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Hungarian"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "ProductName" "numteach"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "FileDescription" "numteach ${VERSION} telepítője"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "LegalCopyright" "MIT-licenc"

; The common files first, then each program's: its .exe, its icon, its example and its Start menu
; entry. The uninstaller takes away exactly these, file by file, and the folders only when empty,
; so that nothing the user put into them goes.
!macro INSTALL_PROGRAM name entry line
  File "${STAGE}\${name}.exe"
  File "${STAGE}\${name}.ico"
  File "${STAGE}\${name}-pelda.txt"
  CreateShortCut "${START_MENU}\${entry}.lnk" "$INSTDIR\${name}.exe" "" "$INSTDIR\${name}.ico" 0 \
    SW_SHOWNORMAL "" "${line}"
!macroend
!macro UNINSTALL_PROGRAM name entry line
  Delete "${START_MENU}\${entry}.lnk"
  Delete "$INSTDIR\${name}.exe"
  Delete "$INSTDIR\${name}.ico"
  Delete "$INSTDIR\${name}-pelda.txt"
!macroend

Section "numteach"
  SetOutPath "$INSTDIR"
  File "${STAGE}\README.txt"
  File "${STAGE}\LICENSE.txt"
  CreateDirectory "${START_MENU}"
  !define PROGRAM "!insertmacro INSTALL_PROGRAM"
  !include "${STAGE}\programs.nsh"
  !undef PROGRAM
  WriteUninstaller "$INSTDIR\uninstall.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "numteach – a numerikus módszerek oktatóprogramjai"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "numteach"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Comments" "MIT-licenc; a licenc szövege: LICENSE.txt"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Readme" "$INSTDIR\README.txt"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${INSTALLER_ICON}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  !define PROGRAM "!insertmacro UNINSTALL_PROGRAM"
  !include "${STAGE}\programs.nsh"
  !undef PROGRAM
  RMDir "${START_MENU}"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
