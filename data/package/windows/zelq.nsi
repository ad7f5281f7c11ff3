; The Windows installer of zelq, made by scripts/package-windows with NSIS:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DSTAGE=<program folder> -DOUTFILE=<setup.exe> zelq.nsi
;
; A per-user install without administrator rights into
; %LOCALAPPDATA%\Programs\zelq: the program folder stays writable, so zelq
; keeps its settings (zelq.txt) and the answers (S3_ZELQ.mdb) there. A new
; install over an old one replaces the program, help and pictures but keeps
; both. The uninstaller keeps them too unless the box that removes them is
; ticked. /S installs and uninstalls silently (keeping the answers).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"

!define APPNAME "zelq"
!define MENUNAME "PT・OT国家試験 過去問ドリル"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\zelq"

Name "${MENUNAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\zelq"
InstallDirRegKey HKCU "${UNINSTKEY}" "InstallLocation"
BrandingText "zelq ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1041 "ProductName" "zelq"
VIAddVersionKey /LANG=1041 "FileDescription" "${MENUNAME} セットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "zelq"

!define MUI_ICON "${STAGE}\zelq.ico"
!define MUI_UNICON "${STAGE}\zelq.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zelq.exe"
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Japanese"

Section "zelq" SecProgram
  SectionIn RO
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\zelq.exe"
  File "${STAGE}\*.dll"
  File "${STAGE}\zelq.ico"
  File "${STAGE}\ZELQ_EXAM.iso"
  File /r "${STAGE}\platforms"
  File /r "${STAGE}\styles"
  File /r "${STAGE}\imageformats"
  File /r "${STAGE}\Html"
  File /r "${STAGE}\jpg"
  ; The question database holds the answers: an earlier install's stays.
  SetOverwrite off
  File "${STAGE}\S3_ZELQ.mdb"
  SetOverwrite on

  CreateShortCut "$SMPROGRAMS\${MENUNAME}.lnk" "$INSTDIR\zelq.exe" "" "$INSTDIR\zelq.ico" 0

  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayName" "${MENUNAME}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTKEY}" "Publisher" "zelq"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\zelq.ico"
  WriteRegStr HKCU "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoRepair" 1
SectionEnd

Section "un.プログラム" UnSecProgram
  SectionIn RO
  SetShellVarContext current
  Delete "$SMPROGRAMS\${MENUNAME}.lnk"
  Delete "$INSTDIR\zelq.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\zelq.ico"
  Delete "$INSTDIR\ZELQ_EXAM.iso"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\imageformats"
  RMDir /r "$INSTDIR\Html"
  RMDir /r "$INSTDIR\jpg"
  Delete "$INSTDIR\uninstall.exe"
  DeleteRegKey HKCU "${UNINSTKEY}"
  ; Empty unless the answers and settings stay.
  RMDir "$INSTDIR"
SectionEnd

; Off unless ticked: the answers, the result history and the options.
Section /o "un.解答の記録と設定 (S3_ZELQ.mdb, zelq.txt) も削除する" UnSecAnswers
  Delete "$INSTDIR\S3_ZELQ.mdb"
  Delete "$INSTDIR\S3_ZELQ.mdb-journal"
  Delete "$INSTDIR\zelq.txt"
  RMDir "$INSTDIR"
SectionEnd
