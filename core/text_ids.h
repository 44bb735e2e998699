#pragma once

// Ids of the texts that the program's code shows. The texts themselves live in the
// string table of the active resource module (the built-in German one or a language
// module), never in code.
namespace TextId {

// Hints of the five selection lists; a list's Tag holds its id.
inline constexpr int HintNozzleLength = 1000;
inline constexpr int HintGateDiameter = 1001;
inline constexpr int HintTemperature = 1002;
inline constexpr int HintManifoldHeight = 1003;
inline constexpr int HintTipAngle = 1004;

// Table files: "%s" takes the file name without its folder.
inline constexpr int TableFileMissing = 2000;
inline constexpr int TableFileUnreadable = 2001;

// Information window.
inline constexpr int ProductName = 5000;
inline constexpr int ProductVersionUnused = 5001;
inline constexpr int CreditLine = 5002;

// Platform texts (61092..65535): message boxes, the window-description reader and
// conversion errors. They sit in the string table so that language modules translate them.
inline constexpr int ErrorTitle = 65100;           // "Fehler"
inline constexpr int OkButton = 65101;             // "OK"
inline constexpr int AncestorNotFound = 65200;     // "Vorfahr für '%s' nicht gefunden"
inline constexpr int PropertyNotFound = 65201;     // "Eigenschaft %s existiert nicht"
inline constexpr int InvalidPropertyValue = 65202; // "Ungültiger Eigenschaftswert"
inline constexpr int ReadErrorAt = 65203;          // "Fehler beim Lesen von %s.%s: %s"
inline constexpr int InvalidStreamFormat = 65204;  // "Ungültiges Stream-Format"
inline constexpr int ClassNotFound = 65205;        // "Klasse %s nicht gefunden"
inline constexpr int MethodNotFound = 65206;       // "Methode '%s' nicht gefunden"
inline constexpr int InvalidPicture = 65207;       // "Bild konnte nicht gelesen werden"
inline constexpr int ResourceNotFound = 65208;     // "Ressource %s wurde nicht gefunden"
inline constexpr int StreamPosition = 65209;       // "Zeile %s, Spalte %s"
inline constexpr int NotAnInteger = 65300;         // "'%s' ist kein gültiger Integerwert"
inline constexpr int SettingWriteFailed = 65301;   // "Fehler beim Setzen der Daten für '%s'"
inline constexpr int SettingWrongType = 65302;     // "Ungültiger Datentyp für '%s'"
inline constexpr int SettingReadFailed = 65303;    // "Fehler beim Holen der Daten für '%s'"

} // namespace TextId
