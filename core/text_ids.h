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

// Table files: "%s" takes the file name without its folder (and, for TableFileCutShort, then
// the number of the line that was cut).
inline constexpr int TableFileMissing = 2000;
inline constexpr int TableFileUnreadable = 2001;
inline constexpr int TableFileEmpty = 2002;      // the file holds no line
inline constexpr int TableFileHeaderOnly = 2003; // only the header line, no values
inline constexpr int TableFileCutShort = 2004;   // the last line stops short

// What the status bar, the copied lines and the result sheet say of a value the tables do not
// give. The first "%s" takes the table file's name; then the entry looked for ("L 63, ØD 2.0,
// T 300 °C"), or the column's header text for NoColumn, and for NoNumberFor and CutValueFor
// the cell's text.
inline constexpr int NoRowFor = 2010;             // "DeltaL.tab: keine Zeile für L 63, ØD 2.0"
inline constexpr int NoColumn = 2011;             // "DeltaL.tab: keine Spalte „300°C“"
inline constexpr int NoValueFor = 2012;           // the cell is empty
inline constexpr int NoNumberFor = 2013;          // the cell holds no number
inline constexpr int NoNozzleLengthChosen = 2014; // the nozzle-length list is empty
inline constexpr int CutValueFor = 2015;          // the cell where its file was cut short

// Information window.
inline constexpr int ProductName = 5000;
inline constexpr int ProductVersionUnused = 5001;
inline constexpr int CreditLine = 5002;

// The result sheet and the copied results. The names, units and the note read as the main
// window shows them; the table heads as the information window shows them.
inline constexpr int SheetTitle = 6000;          // "Ergebnisblatt"
inline constexpr int SheetProductVersion = 6001; // "Version %s"
inline constexpr int SheetPrintedAt = 6002;      // "Gedruckt am %s"
inline constexpr int SheetSelections = 6003;     // heading of the five chosen values
inline constexpr int SheetResults = 6004;        // heading of the four results
inline constexpr int SheetTables = 6005;         // heading of the three tables
inline constexpr int NameNozzleLength = 6010;    // "Düsenlänge L"
inline constexpr int NameTipAngle = 6011;        // "Spitzenwinkel PA"
inline constexpr int NameGateDiameter = 6012;    // "Angusspunkt ØD"
inline constexpr int NameManifoldHeight = 6013;  // "Verteilerhöhe H"
inline constexpr int NameTemperature = 6014;     // "Temperaturdifferenz T"
inline constexpr int ResultAirGap = 6020;        // "K"
inline constexpr int ResultExpansion = 6021;     // "ΔL"
inline constexpr int ResultNozzleLength = 6022;  // "L"
inline constexpr int ResultColdLength = 6023;    // "L + ΔL"
inline constexpr int AboutAirGap = 6024;         // what K is, shown beside it on the sheet
inline constexpr int AboutExpansion = 6025;
inline constexpr int AboutNozzleLength = 6026;
inline constexpr int AboutColdLength = 6027;
inline constexpr int UnitMillimetre = 6030;    // "mm"
inline constexpr int UnitDegree = 6031;        // "°"
inline constexpr int UnitDegreeCelsius = 6032; // "°C"
inline constexpr int GateDiameterNote = 6040;  // the note of the ØD block
inline constexpr int TableFileHead = 6050;     // "Datendatei:"
inline constexpr int TableVersionHead = 6051;  // "Datenversion:"
inline constexpr int TableDateHead = 6052;     // "Datum:"
inline constexpr int SheetNotPrinted = 6060;   // the printer or PDF file could not be opened

// What a screen reader reads of the result lines, the letters the window draws as pictures
// written out; "%s" takes the result field's text ("40,399 mm"). The last one is said after a
// change of a list: "%s" take the lines of K, ΔL and ΔL + L.
inline constexpr int SpokenAirGap = 7000;       // "K = %s"
inline constexpr int SpokenExpansion = 7001;    // "ΔL: %s"
inline constexpr int SpokenNozzleLength = 7002; // "+ L: %s"
inline constexpr int SpokenColdLength = 7003;   // "ΔL + L: %s"
inline constexpr int SpokenResults = 7004;      // "%s; %s; %s"
// Read in place of the mark of a value the tables do not give ("ΔL: kein Wert").
inline constexpr int SpokenNoValue = 7005; // "kein Wert"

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
