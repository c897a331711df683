; Per-user installer of line-length: no administrator rights, a Start-menu entry (and a
; desktop one if asked), an entry in Apps & features, /S for a silent install. It will
; not touch the files of a running copy, removes an older version's files (by that
; version's own uninstaller) before putting its own in place, and will not replace a
; newer version unasked. The uninstaller removes exactly what its installer put in
; place, and the Apps & features entry only once that is gone.
;   makensis -DVERSION -DSETUP -DICON -DLICENCE -DLICENCE_NAME -DNOTICES -DNOTICES_NAME -DPUT
;       -DREMOVE -DKILOBYTES -DIDENTITY
; Options: /S silent, /DESKTOP a desktop shortcut too, /D=FOLDER (last) another folder.
; Exit codes for /S, besides NSIS's own (1 cancelled, 2 aborted):
;   3 the program is running   4 a newer version is installed   5 Windows older than 10
;   6 the installed version could not be removed   7 files could not be removed
Unicode true
; 64-bit stubs: the program is 64-bit, and a 64-bit-only Wine runs no 32-bit installer.
Target amd64-unicode
RequestExecutionLevel user
; Sharp on a scaled display rather than stretched by Windows.
ManifestDPIAware true
; Windows 10 and 11 (one identifier), as the program; older ones are refused below.
ManifestSupportedOS {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}
SetCompressor /SOLID lzma

; PRODUCT, the program's name, and PUBLISHER (make_installer.cmake, from cmake/identity.cmake).
!include /CHARSET=UTF8 "${IDENTITY}"
!define QUOTED "«${PRODUCT}»"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\line-length"
; Held by the program while it runs (app/running_mark.h).
!define RUNNING_MUTEX "Local\line-length-running"
!define SYNCHRONIZE 0x00100000
!define EXIT_RUNNING 3
!define EXIT_NEWER_INSTALLED 4
!define EXIT_OLD_WINDOWS 5
!define EXIT_OLD_VERSION_REMAINS 6
!define EXIT_FILES_REMAIN 7

; The name as it stands inside NSIS's Russian sentences, which put it after a noun:
; «Установка программы «…»», «Перед установкой программы «…»». The sentences that
; would need it in another case are given whole below.
Name "программы ${QUOTED}"
BrandingText "${QUOTED}, версия ${VERSION}"
OutFile "${SETUP}"
InstallDir "$LOCALAPPDATA\Programs\line-length"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
; A file that cannot be written stops the install instead of being skipped.
AllowSkipFiles off
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы ${QUOTED}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© ${PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinVer.nsh"
!include "WordFunc.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"

Var OldVersion
Var OldFolder
Var Left

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Прервать установку программы ${QUOTED}? На компьютере ничего не изменится."
; Enter, pressed by habit, keeps the wizard.
!define MUI_ABORTWARNING_CANCEL_DEFAULT
!define MUI_UNABORTWARNING
!define MUI_UNABORTWARNING_TEXT "Прервать удаление программы ${QUOTED}?"

; The titles break where a reader would, and never inside the name: NSIS's own ones,
; «…мастер установки программы «Длина линии ЛУМ-7»», take three lines of the title's
; two and lose the last. Three lines are kept for them: a larger system font may
; still wrap the name.
!define MUI_WELCOMEPAGE_TITLE "Установка программы$\r$\n${QUOTED}"
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_WELCOMEPAGE_TEXT "Мастер установит на компьютер программу ${QUOTED} версии ${VERSION}.$\r$\n$\r$\nЕсли программа запущена, закройте её перед установкой.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
; The program's licence, shown, not asked for: the GPL binds whoever passes the program
; on, not whoever uses it.
!define MUI_PAGE_HEADER_TEXT "Лицензия программы"
!define MUI_PAGE_HEADER_SUBTEXT "Программа ${QUOTED} — свободная: GNU GPL, версия 3 или более поздняя."
!define MUI_LICENSEPAGE_TEXT_TOP "Этот текст будет установлен вместе с программой (${LICENCE_NAME})."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$_CLICK"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
; Nor is this an agreement: what the libraries inside the program are under, and where
; their source is.
!define MUI_PAGE_HEADER_TEXT "Библиотеки в составе программы"
!define MUI_PAGE_HEADER_SUBTEXT "Условия, на которых распространяются Qt, среда выполнения MinGW-w64 и шрифт."
!define MUI_LICENSEPAGE_TEXT_TOP "Эти тексты будут установлены вместе с программой."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$_CLICK"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${NOTICES}"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_DIRECTORYPAGE_TEXT_TOP "Программа ${QUOTED} будет установлена в указанную папку. Чтобы выбрать другую папку, нажмите кнопку $\"Обзор$\". $_CLICK"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Программа ${QUOTED}$\r$\nустановлена"
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TEXT "Программа ${QUOTED} установлена на компьютер.$\r$\n$\r$\nНажмите кнопку $\"Готово$\", чтобы закрыть мастер."
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "&Запустить программу ${QUOTED}"
!define MUI_FINISHPAGE_RUN_FUNCTION launch
!insertmacro MUI_PAGE_FINISH
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Программа ${QUOTED} будет удалена с компьютера. $_CLICK"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; Both the installer and the uninstaller: until no copy of the program runs, ask the
; user to close it; cancelled, or silent, they end having changed nothing.
!macro WAIT_UNTIL_CLOSED un
Function ${un}waitUntilClosed
    ${Do}
        System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${RUNNING_MUTEX}") p .r0'
        ${If} $0 == 0
            Return
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r0)'
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Программа ${QUOTED} запущена.$\r$\n$\r$\nЗакройте её и нажмите кнопку $\"Повтор$\"." /SD IDCANCEL IDRETRY again
        SetErrorLevel ${EXIT_RUNNING}
        Quit
      again:
    ${Loop}
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_CLOSED ""
!insertmacro WAIT_UNTIL_CLOSED "un."


; What the installed version put in place goes first, by its own uninstaller, waited
; for: a copy run on the installed folder (_?=), so that it can delete the original.
Function removeInstalled
    ${If} $OldVersion == ""
    ${OrIfNot} ${FileExists} "$OldFolder\uninstall.exe"
        Return
    ${EndIf}
    DetailPrint "Удаление установленной версии $OldVersion из папки $OldFolder"
    InitPluginsDir
    ClearErrors
    CopyFiles /SILENT "$OldFolder\uninstall.exe" "$PLUGINSDIR\installed-uninstall.exe"
    ExecWait '"$PLUGINSDIR\installed-uninstall.exe" /S _?=$OldFolder' $0
    ${If} ${Errors}
    ${OrIf} $0 != 0
        MessageBox MB_OK|MB_ICONSTOP "Не удалось удалить установленную версию $OldVersion программы ${QUOTED} из папки $OldFolder. Установка прервана." /SD IDOK
        SetErrorLevel ${EXIT_OLD_VERSION_REMAINS}
        Abort
    ${EndIf}
FunctionEnd

Section "Программа" program
    SectionIn RO
    SetShellVarContext current
    ; Started again while the pages were open, perhaps.
    Call waitUntilClosed
    Call removeInstalled
    !include "${PUT}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The shortcut starts the program in its own folder (the output folder).
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\line-length.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\line-length.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; Run where it is (_?=), not from a copy in Temp that it would start and leave, so
    ; that its exit code reaches the caller.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${KILOBYTES}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "Ярлык на рабочем столе" desktop
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\line-length.exe"
SectionEnd

Function .onInit
    ; Qt 6 runs on Windows 10 and later; on an older one the program would not start.
    ${IfNot} ${AtLeastWin10}
        MessageBox MB_OK|MB_ICONSTOP "Программа ${QUOTED} работает в Windows 10 и Windows 11. В этой версии Windows её установить нельзя." /SD IDOK
        SetErrorLevel ${EXIT_OLD_WINDOWS}
        Quit
    ${EndIf}
    SetShellVarContext current
    ; /DESKTOP ticks the desktop shortcut, for a silent install.
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/DESKTOP" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${desktop}
    ${EndIf}
    ReadRegStr $OldVersion HKCU "${UNINSTALL_KEY}" "DisplayVersion"
    ReadRegStr $OldFolder HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $OldVersion != ""
        ; 0 the same, 1 the installed one is newer, 2 this one is newer.
        ${VersionCompare} "$OldVersion" "${VERSION}" $0
        ${If} $0 == 1
            MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "Установлена более новая версия программы ${QUOTED}: $OldVersion.$\r$\n$\r$\nЗаменить её версией ${VERSION}?" /SD IDNO IDYES replace
            SetErrorLevel ${EXIT_NEWER_INSTALLED}
            Quit
          replace:
        ${EndIf}
    ${EndIf}
    Call waitUntilClosed
FunctionEnd

Function launch
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\line-length.exe"'
FunctionEnd

; The last of an uninstall: the uninstaller itself, the emptied folders and, once they
; are gone, the Apps & features entry; while the uninstaller is there, the entry stays
; to run it again.
!macro REMOVE_UNINSTALLER
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
        RMDir "$INSTDIR"
        ; Made by the install when this was the first per-user program; kept if not empty.
        RMDir "$LOCALAPPDATA\Programs"
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
!macroend

Function un.onInit
    SetShellVarContext current
    ; The helper started by an uninstaller that ran where it is (below): it finishes
    ; that one's work once it has ended.
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/AFTER=" $R1
    ${IfNot} ${Errors}
        System::Call 'kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i $R1) p .r0'
        ${If} $0 != 0
            System::Call 'kernel32::WaitForSingleObject(p r0, i 60000) i'
            System::Call 'kernel32::CloseHandle(p r0)'
        ${EndIf}
        !insertmacro REMOVE_UNINSTALLER
        ; This copy in Temp, which cannot delete itself while it runs: Windows deletes
        ; it at the next restart.
        Delete /REBOOTOK "$EXEPATH"
        Quit
    ${EndIf}
    Call un.waitUntilClosed
FunctionEnd

; A file of the list that is there and cannot be deleted is noted; a missing one is not.
!macro REMOVE_FILE path
    ClearErrors
    Delete "${path}"
    ${If} ${Errors}
        StrCpy $Left "$Left$\r$\n${path}"
    ${EndIf}
!macroend

Section "Uninstall"
    SetShellVarContext current
    Call un.waitUntilClosed
    StrCpy $Left ""
    !include "${REMOVE}"
    ${If} $Left != ""
        MessageBox MB_OK|MB_ICONSTOP "Не удалось удалить файлы программы ${QUOTED}:$Left$\r$\n$\r$\nЗакройте программы, которые могут их использовать, и повторите удаление." /SD IDOK
        SetErrorLevel ${EXIT_FILES_REMAIN}
        Abort
    ${EndIf}
    !insertmacro REMOVE_FOLDERS
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$DESKTOP\${PRODUCT}.lnk"
    ; Run from a copy in Temp, the uninstaller deletes its original; run where it is
    ; (_?=, for its exit code), it cannot, and leaves the rest to a copy of itself that
    ; waits until this one has ended.
    ${If} $EXEDIR == $INSTDIR
        GetTempFileName $0
        CopyFiles /SILENT "$EXEPATH" $0
        System::Call 'kernel32::GetCurrentProcessId() i .r1'
        Exec '"$0" /S /AFTER=$1 _?=$INSTDIR'
    ${Else}
        !insertmacro REMOVE_UNINSTALLER
        ; The folder in Temp NSIS ran this copy from: it deletes the copy as it ends,
        ; and the folder is left to Windows, for the next restart.
        StrLen $1 "$TEMP\"
        StrCpy $0 "$EXEDIR" $1
        ${If} $0 == "$TEMP\"
            RMDir /REBOOTOK "$EXEDIR"
        ${EndIf}
    ${EndIf}
SectionEnd
