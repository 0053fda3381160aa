# SPDX-License-Identifier: MIT
# The Windows installer, made by tools/windows/make-windows with NSIS:
#   makensis -DVERSION=1.00 -DVERSION4=1.0.0.0 -DSIZE_KB=n -DSTAGE=folder -DOUTFILE=setup.exe -DICON=ui/icons/qha-balun.ico -DADDRESS=https://... qha-balun.nsi
# STAGE holds what is installed: qha-balun.exe, LICENSE.txt, README.txt and
# licenses\ (the licence texts of Qt and of the faces the program carries).
#
# A per-user install: into the user's own programs folder, with the Start
# menu shortcut and the entry in the list of installed programs under
# HKEY_CURRENT_USER, so no administrator is asked for. /S installs and
# uninstalls silently.
#
# Neither replaces nor removes a program that is running: Windows keeps a
# running program's file from being written or deleted, so an install over
# it would stop half way and an uninstall would leave it behind after saying
# it was done. Both ask the user to close it first; silent, they change
# nothing and end with status 2. (A silent uninstall started as
# uninstall.exe /S hands over to a copy of itself and returns at once; the
# copy's status is seen with uninstall.exe /S _?=FOLDER.)

# A 64-bit installer for a 64-bit program: on 32-bit Windows it does not
# start at all rather than install what cannot run.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define PRODUCT "QHA Balun Calculator"
!define PUBLISHER "The qha-balun developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\qha-balun"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

# The installer's own version block, as Explorer shows it.
VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT licence"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
# The last page offers to start the program, ticked.
!define MUI_FINISHPAGE_RUN "$INSTDIR\qha-balun.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

# Sets $R0 to "running" while the program in $INSTDIR runs and the user does
# not close it (always, when silent), else to "". A running program's file
# cannot be opened for writing; opened and closed again, it is unchanged.
!macro PROGRAM_RUNNING un
Function ${un}ProgramRunning
  retry:
    StrCpy $R0 ""
    IfFileExists "$INSTDIR\qha-balun.exe" 0 done
    ClearErrors
    FileOpen $R1 "$INSTDIR\qha-balun.exe" a
    IfErrors 0 closed
    StrCpy $R0 "running"
    IfSilent done
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${PRODUCT} is running from $INSTDIR.$\r$\n$\r$\nClose it, then choose Retry." IDRETRY retry
    Goto done
  closed:
    FileClose $R1
  done:
FunctionEnd
!macroend
!insertmacro PROGRAM_RUNNING ""
!insertmacro PROGRAM_RUNNING "un."

Function .onInit
  Call ProgramRunning
  StrCmp $R0 "running" 0 +3
    SetErrorLevel 2
    Quit
FunctionEnd

# Another folder may have been chosen: the check again, and the page stays
# while the program runs there.
Function DirectoryLeave
  Call ProgramRunning
  StrCmp $R0 "running" 0 +2
    Abort
FunctionEnd

Function un.onInit
  Call un.ProgramRunning
  StrCmp $R0 "running" 0 +3
    SetErrorLevel 2
    Quit
FunctionEnd

Section "${PRODUCT}"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\qha-balun.exe"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  SetOutPath "$INSTDIR\licenses"
  File "${STAGE}\licenses\*.*"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\qha-balun.exe" "" "$INSTDIR\qha-balun.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${ADDRESS}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLUpdateInfo" "${ADDRESS}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${ADDRESS}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qha-balun.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

# Only what the installer put there: the folder itself goes only when
# nothing else was left in it.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\qha-balun.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\licenses\*.*"
  RMDir "$INSTDIR\licenses"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
