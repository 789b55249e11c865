; The installer's own steps beside CPack's, included by the NSIS installer CPack makes
; (cmake/packaging.cmake, which defines PRISMFALL_FILE_VERSION, PRISMFALL_VERSION,
; PRISMFALL_VENDOR, PRISMFALL_COPYRIGHT, PRISMFALL_INSTALLER_FILE, PRISMFALL_VENDOR_KEY,
; PRISMFALL_REGISTRY_KEY and PRISMFALL_UNINSTALL_KEY): the installer's version resource, the
; finish page's check box, the saver in the system folder, and the uninstall entry's size and place.
;
; The installer is built as a 64-bit program; built as a 32-bit one, 64-bit Windows would redirect
; its $SYSDIR to SysWOW64, where the 64-bit saver does not belong, so the redirection is off while
; the saver is copied or removed either way.
;
; Windows keeps the file of a running program: while the old saver runs, prismfall.scr can be
; neither overwritten nor deleted, only renamed. The installer then leaves the new saver beside
; it (prismfall.scr.new) for Windows to put in place at the next restart, says so on the finish
; page, and a silent install ends with PRISMFALL_REBOOT_STATUS. The uninstaller moves a running
; saver aside (prismfall.scr.old) and has Windows delete it at the restart, so that nothing waiting
; for the restart touches a saver installed again before then.
!include x64.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define PRISMFALL_SAVER "$SYSDIR\prismfall.scr"
!define PRISMFALL_NEW_SAVER "$SYSDIR\prismfall.scr.new"
!define PRISMFALL_OLD_SAVER "$SYSDIR\prismfall.scr.old"
!define PRISMFALL_REBOOT_STATUS 3010 ; ERROR_SUCCESS_REBOOT_REQUIRED: installed, once Windows restarts

VIProductVersion "${PRISMFALL_FILE_VERSION}"
VIFileVersion "${PRISMFALL_FILE_VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PRISMFALL_VENDOR}"
VIAddVersionKey /LANG=1033 "FileDescription" "Prismfall installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${PRISMFALL_VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PRISMFALL_COPYRIGHT}"
VIAddVersionKey /LANG=1033 "OriginalFilename" "${PRISMFALL_INSTALLER_FILE}"
VIAddVersionKey /LANG=1033 "ProductName" "Prismfall"
VIAddVersionKey /LANG=1033 "ProductVersion" "${PRISMFALL_VERSION}"

; The finish page (never shown by a silent install): a check box that opens Screen Saver
; Settings, where Prismfall is now listed; after a saver left for the restart, the restart instead.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Open Screen Saver Settings"
!define MUI_FINISHPAGE_RUN_FUNCTION PrismfallOpenSaverSettings
!define MUI_FINISHPAGE_TEXT_REBOOT "The Prismfall screensaver is running, so Windows keeps the old one until the computer restarts; the new one takes its place then."
; Nobody restarts a computer by pressing Enter once too often.
!define MUI_FINISHPAGE_REBOOTLATER_DEFAULT

Function PrismfallOpenSaverSettings
  Exec '"$SYSDIR\control.exe" desk.cpl,,@screensaver'
FunctionEnd

; The uninstall entry's size, in KiB, of everything installed (the saver is still in the
; install folder here), and its folder.
!macro PrismfallWriteUninstallEntry
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${PRISMFALL_UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegStr SHCTX "${PRISMFALL_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
!macroend

; The old saver runs: the new one waits beside it for the restart. A failure to write into the
; system folder at all ends the install with an error.
!macro PrismfallLeaveSaverForRestart
  ClearErrors
  CopyFiles /SILENT "$INSTDIR\prismfall.scr" "${PRISMFALL_NEW_SAVER}"
  ${If} ${Errors}
    Abort "Could not copy prismfall.scr into $SYSDIR."
  ${EndIf}
  ; The old saver may have ended meanwhile: then the new one is in place at once.
  Delete "${PRISMFALL_SAVER}"
  Rename /REBOOTOK "${PRISMFALL_NEW_SAVER}" "${PRISMFALL_SAVER}"
  ${If} ${RebootFlag}
    DetailPrint "prismfall.scr is running: Windows replaces it when the computer restarts."
    ${If} ${Silent}
      SetErrorLevel ${PRISMFALL_REBOOT_STATUS}
    ${EndIf}
  ${EndIf}
!macroend

; After the files: the saver moves from the install folder into the system folder, where
; Windows looks for screensavers.
!macro PrismfallInstallSaver
  !insertmacro PrismfallWriteUninstallEntry
  ${DisableX64FSRedirection}
  ; A saver left for a restart by an earlier install is out of date now.
  Delete "${PRISMFALL_NEW_SAVER}"
  ClearErrors
  CopyFiles /SILENT "$INSTDIR\prismfall.scr" "${PRISMFALL_SAVER}"
  ${If} ${Errors}
    !insertmacro PrismfallLeaveSaverForRestart
  ${EndIf}
  ${EnableX64FSRedirection}
  Delete "$INSTDIR\prismfall.scr"
!macroend

; The uninstaller's: the saver (and a new one still waiting for the restart, which the restart
; would otherwise put back), then the install key and the vendor's key above it. CPack's own
; steps remove the install key only after these, and never the vendor's key.
!macro PrismfallUninstallSaver
  ${DisableX64FSRedirection}
  Delete "${PRISMFALL_NEW_SAVER}"
  Delete "${PRISMFALL_SAVER}"
  ${If} ${FileExists} "${PRISMFALL_SAVER}"
    Delete "${PRISMFALL_OLD_SAVER}"
    Rename "${PRISMFALL_SAVER}" "${PRISMFALL_OLD_SAVER}"
    ${IfNot} ${FileExists} "${PRISMFALL_SAVER}"
      Delete /REBOOTOK "${PRISMFALL_OLD_SAVER}"
    ${Else}
      Delete /REBOOTOK "${PRISMFALL_SAVER}"
    ${EndIf}
    DetailPrint "prismfall.scr is running: Windows removes it when the computer restarts."
  ${EndIf}
  ${EnableX64FSRedirection}
  DeleteRegKey SHCTX "${PRISMFALL_REGISTRY_KEY}"
  DeleteRegKey /ifempty SHCTX "${PRISMFALL_VENDOR_KEY}"
!macroend
