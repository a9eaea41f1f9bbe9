<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Cli</name>
    <message>
        <location filename="../words.cpp" line="152"/>
        <location filename="../words.cpp" line="207"/>
        <source>%1: %2 is out of range; it must be from %3 to %4.</source>
        <translation>%1: %2 está fuera de rango; debe ser de %3 a %4.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="156"/>
        <source>%1: %2 bytes is too long; at most %3 bytes fit (accented letters take more than one byte).</source>
        <translation>%1: %2 bytes es demasiado largo; caben como máximo %3 bytes (las letras con tilde ocupan más de un byte).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="161"/>
        <source>%1: must be &quot;/&quot; or &quot;\&quot;, not %2.</source>
        <translation>%1: debe ser &quot;/&quot; o &quot;\&quot;, no %2.</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="140"/>
        <location filename="../commands.cpp" line="227"/>
        <location filename="../settingsfile.cpp" line="34"/>
        <location filename="../boardjob.cpp" line="359"/>
        <source>Nothing was sent to the tracker.</source>
        <translation>No se envió nada al tracker.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="64"/>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="64"/>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="241"/>
        <source>%1 is not a JSON file: %2 at byte %3.</source>
        <translation>%1 no es un archivo JSON: %2 en el byte %3.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="245"/>
        <source>%1 is not a JSON file: its text is not UTF-8 (a file saved as UTF-16 or Latin-1?).</source>
        <translation>%1 no es un archivo JSON: su texto no está en UTF-8 (¿un archivo guardado en UTF-16 o Latin-1?).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="248"/>
        <source>%1: the file must hold one JSON object.</source>
        <translation>%1: el archivo debe contener un solo objeto JSON.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="80"/>
        <source>Could not verify: all six pieces were sent, but %1
The tracker was not checked; read it to see what it holds.</source>
        <translation>No se pudo verificar: se enviaron las seis partes, pero %1
El tracker no se comprobó; léalo para ver qué guarda.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="109"/>
        <source>No serial port found. Check the connections, that the board is on and that its drivers are installed.</source>
        <translation>No se encontró ningún puerto serie. Revise las conexiones, que la placa esté encendida y que sus controladores estén instalados.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="173"/>
        <source>%1: %2 may hold only the letters A to Z and digits, like PY2ABC (an APRS address carries nothing else).</source>
        <translation>%1: %2 solo puede tener letras de la A a la Z y dígitos, como LU1ABC (una dirección APRS no lleva otra cosa).</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="115"/>
        <source>There are several serial ports; choose one with --port:
  %1</source>
        <translation>Hay varios puertos serie; elija uno con --port:
  %1</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="62"/>
        <location filename="../options.cpp" line="65"/>
        <source>--copy needs a number as quorvex-cli copies shows it, e.g. --copy 1.</source>
        <translation>--copy necesita un número como lo muestra quorvex-cli copies, p. ej. --copy 1.</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="72"/>
        <location filename="../options.cpp" line="75"/>
        <source>%1 needs a FILE; see quorvex-cli --help.</source>
        <translation>%1 necesita un ARCHIVO; vea quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="253"/>
        <source>backup needs one FILE, or - for standard output; see quorvex-cli --help.</source>
        <translation>backup necesita un ARCHIVO, o - para la salida estándar; vea quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="271"/>
        <source>Backup of the tracker on %1 written to standard output.</source>
        <translation>Copia de seguridad del tracker en %1 escrita en la salida estándar.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="324"/>
        <location filename="../plan.cpp" line="190"/>
        <source>The tracker&apos;s line cannot be read (%1); the file&apos;s settings are written all the same.</source>
        <translation>La línea del tracker no se puede leer (%1); la configuración del archivo se graba de todos modos.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="66"/>
        <source>Left alone, as they were there before: %1</source>
        <translation>Se dejaron como estaban, porque ya estaban allí antes: %1</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="203"/>
        <source>Tracker %1, on %2:</source>
        <translation>Tracker %1, en %2:</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="354"/>
        <source>Tracker %1, on %2: done.</source>
        <translation>Tracker %1, en %2: listo.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="358"/>
        <source>*** Tracker %1, on %2: FAILED (see above). Set it apart. ***</source>
        <translation>*** Tracker %1, en %2: FALLÓ (vea arriba). Apártelo. ***</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="362"/>
        <source>Unplug it; plug in the next one.</source>
        <translation>Desconéctelo; conecte el siguiente.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="283"/>
        <source>restore needs one FILE, or --copy N; see quorvex-cli --help.</source>
        <translation>restore necesita un ARCHIVO, o --copy N; vea quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="287"/>
        <source>--table and --report are for a workshop: restore --each FILE --table BOARDS.csv --report REPORT.csv.</source>
        <translation>--table y --report son para un taller: restore --each ARCHIVO --table PLACAS.csv --report INFORME.csv.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="290"/>
        <source>--without-read does not go with --table or --report: a workshop reads every tracker before writing it.</source>
        <translation>--without-read no va con --table ni con --report: un taller lee cada tracker antes de grabarlo.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="296"/>
        <source>--dry-run compares one tracker, read first, with the file; it does not go with --each or --without-read.</source>
        <translation>--dry-run compara un tracker, leído antes, con el archivo; no va con --each ni con --without-read.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="361"/>
        <source>check takes one FILE, or a tracker (--port P); see quorvex-cli --help.</source>
        <translation>check toma un ARCHIVO, o un tracker (--port P); vea quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="367"/>
        <source>%1 holds a tracker&apos;s line that does not decode: there are no settings to check.</source>
        <translation>%1 contiene una línea de tracker que no se decodifica: no hay configuración que revisar.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="387"/>
        <source>read [--port P] [--json | --line]    read the tracker and print its settings</source>
        <translation>read [--port P] [--json | --line]    lee el tracker y muestra su configuración</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="389"/>
        <source>write [--port P] [--dry-run] [--no-verify] [--no-backup] FIELD=VALUE...
                                       read the tracker, keep a copy, change the fields given,
                                       write and verify (--dry-run: print what would change)</source>
        <translation>write [--port P] [--dry-run] [--no-verify] [--no-backup] CAMPO=VALOR...
                                       lee el tracker, guarda una copia, cambia los campos dados,
                                       graba y verifica (--dry-run: muestra lo que cambiaría)</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="393"/>
        <source>backup [--port P] [--force] FILE|-     save the tracker&apos;s settings to a new JSON file
                                       (--force: replace an existing one; -: standard output)</source>
        <translation>backup [--port P] [--force] ARCHIVO|-
                                       guarda la configuración del tracker en un archivo JSON nuevo
                                       (--force: reemplaza uno existente; -: salida estándar)</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="413"/>
        <source>copies [--json]                      the copies kept before every write, newest first</source>
        <translation>copies [--json]                      las copias guardadas antes de cada grabación, la más reciente primero</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="422"/>
        <source>decode                               a line as the tracker sends it, on stdin, to JSON</source>
        <translation>decode                               una línea tal como la envía el tracker, por la entrada estándar, a JSON</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="424"/>
        <source>encode FILE                          a JSON file to the six pieces a write sends</source>
        <translation>encode ARCHIVO                       un archivo JSON a las seis partes que envía una grabación</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="426"/>
        <source>check [--port P | FILE]              the network&apos;s advice on a tracker or a settings
                                       file, a line each (status 1 when there is any)</source>
        <translation>check [--port P | ARCHIVO]           los consejos de la red sobre un tracker o un archivo de
                                       configuración, uno por línea (estado 1 si hay alguno)</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="109"/>
        <source>Usage: quorvex-cli COMMAND [OPTIONS]
Reads, writes, backs up and restores the settings of a Quorvex APRS tracker over its serial port.

Commands:
</source>
        <translation>Uso: quorvex-cli COMANDO [OPCIONES]
Lee, graba, respalda y restaura la configuración de un tracker APRS Quorvex por su puerto serie.

Comandos:
</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="115"/>
        <source>
Every command takes --language pt|en|es: its messages in Portuguese, English or Spanish
(without it, in the system&apos;s language; Portuguese for any but English and Spanish).
</source>
        <translation>
Todo comando acepta --language pt|en|es: sus mensajes en portugués, inglés o español
(sin ella, en el idioma del sistema; en portugués para cualquier otro que no sea inglés o español).
</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="117"/>
        <source>
Without --port the one serial port there is is used. Before every write the settings the tracker
had are kept in %1 (--no-backup: no copy).
To go back after a wrong write: quorvex-cli copies, then quorvex-cli diff copy:1 board, then
quorvex-cli restore --copy 1.
The fields (see the man page):
%2

Exit status:
  0  success (after a write: verified)
  1  wrong command line
  2  a file or value was refused, or a file could not be read or written; nothing was sent
  3  no serial port, several ports without --port, or the port could not be opened;
     nothing was sent
  4  the tracker did not answer, or its line could not be read
  5  the connection was lost or a piece could not be sent
  6  verify failed: the tracker sent back other bytes than those it was sent
  7  could not verify: all six pieces were sent, but the tracker could not be read back
     (no answer, unplugged, or the port could not be opened again)
  8  restore --each: at least one tracker failed
     (with --report: 2 when the report could not be written; the trackers being served were
     finished first)
  9  interrupted (Ctrl+C or SIGTERM); the message says what the tracker may hold
diff answers as diff(1) does: 0 the same, 1 different, 2 and above trouble (a wrong command line
is 2, the others as above); so does check: 0 no advice, 1 advice.
</source>
        <translation>
Sin --port se usa el único puerto serie que haya. Antes de cada grabación la configuración que
tenía el tracker se guarda en %1 (--no-backup: sin copia).
Para volver atrás después de una grabación equivocada: quorvex-cli copies, luego
quorvex-cli diff copy:1 board, luego quorvex-cli restore --copy 1.
Los campos (vea la página de manual):
%2

Estado de salida:
  0  éxito (tras una grabación: verificada)
  1  línea de comandos equivocada
  2  se rechazó un archivo o un valor, o no se pudo leer o escribir un archivo; no se envió nada
  3  ningún puerto serie, varios puertos sin --port, o no se pudo abrir el puerto;
     no se envió nada
  4  el tracker no respondió, o no se pudo leer su línea
  5  se perdió la conexión o no se pudo enviar una parte
  6  la verificación falló: el tracker devolvió otros bytes que los que se le enviaron
  7  no se pudo verificar: se enviaron las seis partes, pero no se pudo volver a leer el
     tracker (sin respuesta, desconectado, o no se pudo abrir de nuevo el puerto)
  8  restore --each: falló al menos un tracker
     (con --report: 2 si no se pudo escribir el informe; los trackers en atención se
     terminaron antes)
  9  interrumpido (Ctrl+C o SIGTERM); el mensaje dice qué puede guardar el tracker
diff responde como diff(1): 0 iguales, 1 distintos, 2 o más un problema (una línea de comandos
equivocada es 2, los demás como arriba); check también: 0 ningún consejo, 1 consejos.
</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="364"/>
        <source>Cannot open %1: another program is using the port. Close it (a terminal, another configuration tool, a modem manager) and try again.</source>
        <translation>No se puede abrir %1: otro programa está usando el puerto. Ciérrelo (una terminal, otra herramienta de configuración, un gestor de módems) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="367"/>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="121"/>
        <source>No answer from the tracker on %1.</source>
        <translation>El tracker en %1 no responde.</translation>
    </message>
    <message>
        <location filename="../output.cpp" line="58"/>
        <source>Cannot write to standard output: %1</source>
        <translation>No se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="163"/>
        <source>%1: %2 holds a control character (a line end, a tab or the like); the tracker&apos;s line cannot carry it and would not be read back.</source>
        <translation>%1: %2 contiene un carácter de control (un fin de línea, un tabulador o similar); la línea del tracker no puede llevarlo y no se leería igual de vuelta.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="168"/>
        <source>%1: must not be empty.</source>
        <translation>%1: no debe estar vacío.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="169"/>
        <source>%1: %2 must begin with a letter or a digit; the tracker&apos;s line would be read back shifted.</source>
        <translation>%1: %2 debe empezar con una letra o un dígito; la línea del tracker se leería desplazada.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="125"/>
        <source>The connection to %1 was lost during the read.</source>
        <translation>Se perdió la conexión con %1 durante la lectura.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="208"/>
        <location filename="../boardsteps.cpp" line="25"/>
        <source>Reading the tracker on %1...</source>
        <translation>Leyendo el tracker en %1...</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="386"/>
        <source>Interrupted while verifying: all six pieces were sent, but what the tracker holds was not checked; read it to see.</source>
        <translation>Interrumpido durante la verificación: se enviaron las seis partes, pero no se comprobó qué guarda el tracker; léalo para verlo.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="367"/>
        <location filename="../boardsteps.cpp" line="38"/>
        <source>Interrupted during the read; nothing was written to the tracker.</source>
        <translation>Interrumpido durante la lectura; no se grabó nada en el tracker.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="242"/>
        <location filename="../boardsteps.cpp" line="62"/>
        <source>The tracker&apos;s line cannot be read: %1</source>
        <translation>La línea del tracker no se puede leer: %1</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="176"/>
        <source>Restarting the tracker on %1 without reading it...</source>
        <translation>Reiniciando el tracker en %1 sin leerlo...</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="371"/>
        <source>Interrupted before the write; nothing was written to the tracker.</source>
        <translation>Interrumpido antes de la grabación; no se grabó nada en el tracker.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="221"/>
        <source>The connection to %1 was lost before the write.</source>
        <translation>Se perdió la conexión con %1 antes de la grabación.</translation>
    </message>
    <message>
        <location filename="../boardsteps.cpp" line="88"/>
        <source>Piece %1 of %2 sent.</source>
        <translation>Parte %1 de %2 enviada.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="297"/>
        <source>Writing the settings to the tracker on %1 (six pieces, %2 s apart)...</source>
        <translation>Grabando la configuración en el tracker en %1 (seis partes, cada %2 s)...</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="379"/>
        <source>Interrupted after %1 of %2 pieces: the tracker may hold part of the new settings.</source>
        <translation>Interrumpido tras %1 de %2 partes: el tracker puede guardar parte de la nueva configuración.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="290"/>
        <source>The settings were not written completely: the connection to the tracker failed after %1 of %2 pieces. Reconnect the board and write again.</source>
        <translation>La configuración no se grabó completa: la conexión con el tracker falló tras %1 de %2 partes. Vuelva a conectar la placa y grabe de nuevo.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="326"/>
        <source>Verifying: restarting the tracker and reading it back...</source>
        <translation>Verificando: reiniciando el tracker y leyéndolo de vuelta...</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="96"/>
        <source>  %1: sent %2, the tracker&apos;s line ends before</source>
        <translation>  %1: enviado %2, la línea del tracker termina antes</translation>
    </message>
    <message>
        <location filename="../settingsfile.cpp" line="62"/>
        <location filename="../rowplans.cpp" line="216"/>
        <source>Advice: %1</source>
        <translation>Consejo: %1</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="112"/>
        <source>quorvex-cli ports --why shows the adapters plugged in and why none gives a port.</source>
        <translation>quorvex-cli ports --why muestra los adaptadores conectados y por qué ninguno da un puerto.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="98"/>
        <source>  %1: sent %2, the tracker has %3</source>
        <translation>  %1: enviado %2, el tracker tiene %3</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="342"/>
        <source>Verify FAILED: the tracker sent back other bytes than those it was sent:
%1</source>
        <translation>La verificación FALLÓ: el tracker devolvió otros bytes que los que se le enviaron:
%1</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="346"/>
        <source>Verified: the tracker holds the settings sent.</source>
        <translation>Verificado: el tracker guarda la configuración enviada.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="260"/>
        <source>Cannot keep a copy of the tracker&apos;s settings before the write (%1): %2
Nothing was sent to the tracker. Free some space, or give --no-backup to write without a copy.</source>
        <translation>No se puede guardar una copia de la configuración del tracker antes de la grabación (%1): %2
No se envió nada al tracker. Libere espacio, o use --no-backup para grabar sin copia.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="268"/>
        <source>The tracker&apos;s settings before the write are kept in %1</source>
        <translation>La configuración del tracker antes de la grabación se guardó en %1</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="270"/>
        <source>The tracker&apos;s line before the write is kept as it came, undecoded, in %1; restoring that file gives it back byte for byte.</source>
        <translation>La línea del tracker antes de la grabación se guardó tal como llegó, sin decodificar, en %1; restaurar ese archivo la devuelve byte por byte.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="310"/>
        <source>Settings sent (not verified).</source>
        <translation>Configuración enviada (sin verificar).</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="42"/>
        <source>Option %1 does not go with this command; see quorvex-cli --help.</source>
        <translation>La opción %1 no va con este comando; vea quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="54"/>
        <source>--port needs a device, e.g. --port /dev/ttyUSB0.</source>
        <translation>--port necesita un dispositivo, p. ej. --port /dev/ttyUSB0.</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="81"/>
        <source>Unknown option %1; see quorvex-cli --help.</source>
        <translation>Opción desconocida %1; vea quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="118"/>
        <source>%1: not FIELD=VALUE with a known field (%2).</source>
        <translation>%1: no es CAMPO=VALOR con un campo conocido (%2).</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="132"/>
        <location filename="../rowplans.cpp" line="173"/>
        <source>%1: must be a whole number, not %2.</source>
        <translation>%1: debe ser un número entero, no %2.</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="133"/>
        <location filename="../rowplans.cpp" line="174"/>
        <source>%1: must be on or off (1/0, true/false), not %2.</source>
        <translation>%1: debe ser on u off (1/0, true/false), no %2.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="158"/>
        <source>No serial port found.</source>
        <translation>No se encontró ningún puerto serie.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="187"/>
        <source>Choose one of --json and --line.</source>
        <translation>Elija una de --json y --line.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="189"/>
        <source>read takes no arguments; see quorvex-cli --help.</source>
        <translation>read no toma argumentos; vea quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="208"/>
        <source>Give at least one FIELD=VALUE to write, e.g. comment=&quot;Tracker 1&quot;.</source>
        <translation>Dé al menos un CAMPO=VALOR para grabar, p. ej. comment=&quot;Tracker 1&quot;.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="224"/>
        <source>The tracker&apos;s line has %1 bytes, fewer than 146: its columns cannot be changed one by one. Restore a settings file instead.</source>
        <translation>La línea del tracker tiene %1 bytes, menos de 146: sus columnas no se pueden cambiar una a una. Restaure un archivo de configuración en su lugar.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="82"/>
        <source>line column %1 (%2)</source>
        <translation>columna %1 de la línea (%2)</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="83"/>
        <source>line columns %1-%2 (%3)</source>
        <translation>columnas %1-%2 de la línea (%3)</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="88"/>
        <source>(none: the line ends before)</source>
        <translation>(nada: la línea termina antes)</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="130"/>
        <source>%1 holds a tracker&apos;s line that does not decode: its columns are compared, not its settings.</source>
        <translation>%1 contiene una línea de tracker que no se decodifica: se comparan sus columnas, no su configuración.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="154"/>
        <source>diff needs two sides: settings files, copy:N or board; see quorvex-cli --help.</source>
        <translation>diff necesita dos lados: archivos de configuración, copy:N o board; vea quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="158"/>
        <source>Only one side of diff can be the board.</source>
        <translation>Solo un lado de diff puede ser la placa.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="160"/>
        <source>--port names the board&apos;s port; give board as one side of diff.</source>
        <translation>--port indica el puerto de la placa; dé board como uno de los lados de diff.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="190"/>
        <source>The tracker&apos;s line does not decode: its columns are compared, not its settings.</source>
        <translation>La línea del tracker no se decodifica: se comparan sus columnas, no su configuración.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="193"/>
        <source>No difference: the tracker already holds what would be written.</source>
        <translation>Ninguna diferencia: el tracker ya guarda lo que se grabaría.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="196"/>
        <source>Dry run: nothing was written.</source>
        <translation>Prueba en seco: no se grabó nada.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="276"/>
        <source>Backup of the tracker on %1 written to %2.</source>
        <translation>Copia de seguridad del tracker en %1 escrita en %2.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="226"/>
        <source>No copy of the tracker&apos;s settings was kept: it was not read.</source>
        <translation>No se guardó copia de la configuración del tracker: no se leyó.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="168"/>
        <source>Waiting for a tracker to be plugged in (Ctrl+C ends)...</source>
        <translation>Esperando que se conecte un tracker (Ctrl+C termina)...</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="81"/>
        <location filename="../plan.cpp" line="86"/>
        <source>%1 tracker(s) restored, %2 failed.</source>
        <translation>%1 tracker(s) restaurado(s), %2 fallido(s).</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="285"/>
        <source>--each takes every port that appears; it does not go with --port.</source>
        <translation>--each toma cada puerto que aparece; no va con --port.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="333"/>
        <source>decode reads the line from stdin and takes no arguments.</source>
        <translation>decode lee la línea de la entrada estándar y no toma argumentos.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="342"/>
        <source>The line cannot be decoded: %1</source>
        <translation>La línea no se puede decodificar: %1</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="351"/>
        <source>encode needs one FILE; see quorvex-cli --help.</source>
        <translation>encode necesita un ARCHIVO; vea quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="384"/>
        <source>ports [--why] [--json]               list the serial ports (--why: with the adapters
                                       plugged in and why one gives no port)</source>
        <translation>ports [--why] [--json]               lista los puertos serie (--why: con los adaptadores
                                       conectados y por qué alguno no da puerto)</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="417"/>
        <source>diff [--port P] [--json] A B         what differs from A to B, each a settings file,
                                       copy:N (a kept copy) or board</source>
        <translation>diff [--port P] [--json] A B         lo que difiere de A a B, cada uno un archivo de configuración,
                                       copy:N (una copia guardada) o board (la placa)</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="351"/>
        <location filename="../words.cpp" line="372"/>
        <source>Your user may not use %1: add it to the group &quot;%2&quot; (sudo usermod -aG %2 %3) and log in again.</source>
        <translation>Su usuario no puede usar %1: agréguelo al grupo &quot;%2&quot; (sudo usermod -aG %2 %3) y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="354"/>
        <location filename="../words.cpp" line="376"/>
        <source>Your user may not use %1: ask the system administrator for read and write access to it.</source>
        <translation>Su usuario no puede usar %1: pida al administrador del sistema acceso de lectura y escritura a él.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="214"/>
        <source>--language takes pt (Português), en (English) or es (Español), not %1.</source>
        <translation>--language acepta pt (Português), en (English) o es (Español), no %1.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="178"/>
        <source>Unknown command %1; see quorvex-cli --help.</source>
        <translation>Comando desconocido %1; vea quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="195"/>
        <source>%1: unknown key</source>
        <translation>%1: clave desconocida</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="197"/>
        <source>%1: missing</source>
        <translation>%1: falta</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="199"/>
        <source>%1: holds half of a UTF-16 surrogate pair (a \u escape from D800 to DFFF without its other half), which is no character</source>
        <translation>%1: contiene la mitad de un par sustituto UTF-16 (un escape \u de D800 a DFFF sin su otra mitad), que no es ningún carácter</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="203"/>
        <source>%1: must be a string or {&quot;hex&quot;: &quot;...&quot;} with an even number of hex digits</source>
        <translation>%1: debe ser una cadena o {&quot;hex&quot;: &quot;...&quot;} con un número par de dígitos hexadecimales</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="205"/>
        <source>%1: must be a whole number</source>
        <translation>%1: debe ser un número entero</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="211"/>
        <source>%1: must be true or false</source>
        <translation>%1: debe ser true o false</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="227"/>
        <source>%1: %2 bytes; a tracker&apos;s line has at least %3, so this one cannot be given back</source>
        <translation>%1: %2 bytes; una línea de tracker tiene al menos %3, así que esta no se puede devolver</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="236"/>
        <source>The file</source>
        <translation>El archivo</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="239"/>
        <source>%1 is empty: not a settings file.</source>
        <translation>%1 está vacío: no es un archivo de configuración.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="272"/>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="274"/>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="276"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo regular.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="278"/>
        <source>%1 is not a regular file; a settings file is written only to a regular file or a new one.</source>
        <translation>%1 no es un archivo regular; un archivo de configuración solo se escribe en un archivo regular o en uno nuevo.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="281"/>
        <source>%1 already exists; give --force to replace it.</source>
        <translation>%1 ya existe; use --force para reemplazarlo.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="283"/>
        <source>%1 is larger than %2 KiB: not a settings file.</source>
        <translation>%1 es mayor que %2 KiB: no es un archivo de configuración.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="285"/>
        <source>Cannot make the folder %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="287"/>
        <source>%1 already holds too many copies made in the same second.</source>
        <translation>%1 ya contiene demasiadas copias hechas en el mismo segundo.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="219"/>
        <source>%1: must not be empty in a file without settings</source>
        <translation>%1: no debe estar vacío en un archivo sin configuración</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="221"/>
        <source>%1: must be an object</source>
        <translation>%1: debe ser un objeto</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="217"/>
        <source>%1: must be a string of hex digits</source>
        <translation>%1: debe ser una cadena de dígitos hexadecimales</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="21"/>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="63"/>
        <source>%1: %2 is a latitude and a longitude; give each its own field (latitude=%3 longitude=%4).</source>
        <translation>%1: %2 es una latitud y una longitud; dé cada una en su propio campo (latitude=%3 longitude=%4).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="69"/>
        <source>%1: %2 is a longitude (E or W); a latitude is north or south (N or S).</source>
        <translation>%1: %2 es una longitud (E, O o W); una latitud es norte o sur (N o S).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="70"/>
        <source>%1: %2 is a latitude (N or S); a longitude is east or west (E, W, or L, O).</source>
        <translation>%1: %2 es una latitud (N o S); una longitud es este u oeste (E, O, W o L).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="73"/>
        <source>%1: %2 has both a sign and a hemisphere letter; give one of them.</source>
        <translation>%1: %2 tiene a la vez un signo y una letra de hemisferio; dé solo uno de los dos.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="75"/>
        <source>%1: %2 has minutes or seconds of 60 or more.</source>
        <translation>%1: %2 tiene minutos o segundos de 60 o más.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="77"/>
        <source>%1: %2 is beyond %3 degrees.</source>
        <translation>%1: %2 pasa de %3 grados.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="82"/>
        <source>%1: %2 is not a latitude; write it like -23.5505, -23,5505, 23°33&apos;01.8&quot;S, 23 33.03 S or 2333.03S.</source>
        <translation>%1: %2 no es una latitud; escríbala como -23.5505, -23,5505, 23°33&apos;01.8&quot;S, 23 33.03 S o 2333.03S.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="85"/>
        <source>%1: %2 is not a longitude; write it like -46.6333, -46,6333, 46°37&apos;59.9&quot;W, 46 38.00 W or 04637.99W.</source>
        <translation>%1: %2 no es una longitud; escríbala como -46.6333, -46,6333, 46°37&apos;59.9&quot;W, 46 38.00 W o 04637.99W.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="96"/>
        <source>%1: %2 is the callsign every new tracker comes with; set your own before it goes on the air.</source>
        <translation>%1: %2 es el indicativo con el que viene todo tracker nuevo; ponga el suyo antes de salir al aire.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="99"/>
        <source>%1: a beacon every %2 s crowds the channel everyone shares; a fixed interval of %3 s or more, or SmartBeacon, serves a moving station.</source>
        <translation>%1: una baliza cada %2 s satura el canal que todos comparten; un intervalo fijo de %3 s o más, o SmartBeacon, sirve a una estación móvil.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="105"/>
        <source>%1: a station that does not move is sent every %2 s; every %3 s (10 minutes) or more is enough.</source>
        <translation>%1: una estación que no se mueve se envía cada %2 s; cada %3 s (10 minutos) o más es suficiente.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="111"/>
        <source>%1: WIDE3-3 repeats every beacon over three hops all around, and many digipeaters refuse it; WIDE1-1 or WIDE2-1 serves.</source>
        <translation>%1: WIDE3-3 repite cada baliza por tres saltos en todas direcciones, y muchos digipeaters lo rechazan; WIDE1-1 o WIDE2-1 alcanza.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="115"/>
        <source>%1: WIDE2-2 on a station that moves repeats every beacon twice over a wide area; WIDE1-1 or WIDE2-1 serves.</source>
        <translation>%1: WIDE2-2 en una estación que se mueve repite cada baliza dos veces sobre una zona amplia; WIDE1-1 o WIDE2-1 alcanza.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="119"/>
        <source>%1: -%2 tells other stations this one moves (-9 a vehicle, -7 a handheld); a fixed station usually has no SSID.</source>
        <translation>%1: -%2 les dice a las otras estaciones que esta se mueve (-9 un vehículo, -7 un portátil); una estación fija no suele llevar SSID.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="124"/>
        <source>%1: no SSID is a home station&apos;s; a station that moves usually has -9 (a vehicle) or -7 (a handheld).</source>
        <translation>%1: sin SSID es una estación fija de casa; una estación que se mueve suele llevar -9 (un vehículo) o -7 (un portátil).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="128"/>
        <source>%1: the fixed position 0, 0 is in the sea off Africa; give the station&apos;s own latitude and longitude.</source>
        <translation>%1: la posición fija 0, 0 está en el mar frente a África; dé la latitud y la longitud de la propia estación.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="132"/>
        <source>%1: PHG (power, height, gain, direction) describes a fixed station; on a station that moves it tells nothing true. Set power, direction, gain and height to 0, or give a fixed position.</source>
        <translation>%1: PHG (potencia, altura, ganancia, dirección) describe una estación fija; en una estación que se mueve no dice nada cierto. Ponga potencia, dirección, ganancia y altura en 0, o dé una posición fija.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="213"/>
        <source>%1: must be &quot;%2&quot;</source>
        <translation>%1: debe ser &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="215"/>
        <source>%1: only version %2 is known</source>
        <translation>%1: solo se conoce la versión %2</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="223"/>
        <source>%1: missing; the file holds only the line a tracker sent, and that line does not decode into settings</source>
        <translation>%1: falta; el archivo solo contiene la línea que envió un tracker, y esa línea no se decodifica en una configuración</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="296"/>
        <source>USB %1: a %2 adapter (%3:%4%5); driver: %6; port: %7.</source>
        <translation>USB %1: un adaptador %2 (%3:%4%5); controlador: %6; puerto: %7.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="299"/>
        <source>none</source>
        <comment>no driver</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="300"/>
        <source>none</source>
        <comment>no port</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="305"/>
        <source>No USB serial adapter is connected. Check that the cable carries data (a charge-only cable gives no port), that the board is powered, and try another USB socket; unplug the board and plug it in again to see which port appears.</source>
        <translation>No hay ningún adaptador serie USB conectado. Revise que el cable lleve datos (un cable solo de carga no da puerto), que la placa tenga alimentación, y pruebe otro conector USB; desconecte la placa y vuelva a conectarla para ver qué puerto aparece.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="323"/>
        <source>The %1 adapter (%2) has no driver (Device Manager code %3): install the %1 driver from the adapter&apos;s maker, then unplug the board and plug it in again.</source>
        <translation>El adaptador %1 (%2) no tiene controlador (código %3 del Administrador de dispositivos): instale el controlador %1 del fabricante del adaptador, luego desconecte la placa y vuelva a conectarla.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="327"/>
        <source>The %1 adapter on USB %2 has no driver, so no port came of it: load its driver (sudo modprobe %3) or install it, then unplug the board and plug it in again.</source>
        <translation>El adaptador %1 en USB %2 no tiene controlador, así que no dio ningún puerto: cargue su controlador (sudo modprobe %3) o instálelo, luego desconecte la placa y vuelva a conectarla.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="332"/>
        <source>The %1 adapter on USB %2 is held by %3, but no port came of it: unplug the board and plug it in again.</source>
        <translation>El adaptador %1 en USB %2 lo tiene %3, pero no dio ningún puerto: desconecte la placa y vuelva a conectarla.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="336"/>
        <source>The %1 adapter on USB %2 has no port because brltty (a service for braille displays) took it: remove brltty (sudo apt remove brltty) or stop it (sudo systemctl mask brltty-udev.service), then unplug the board and plug it in again.</source>
        <translation>El adaptador %1 en USB %2 no tiene puerto porque brltty (un servicio para líneas braille) lo tomó: quite brltty (sudo apt remove brltty) o deténgalo (sudo systemctl mask brltty-udev.service), luego desconecte la placa y vuelva a conectarla.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="341"/>
        <source>ModemManager is running: it opens every new serial port for a while to see whether a modem is there, and the port is busy meanwhile. Wait half a minute after plugging the board in, or stop it (sudo systemctl stop ModemManager).</source>
        <translation>ModemManager está en marcha: abre cada puerto serie nuevo durante un rato para ver si hay un módem, y mientras tanto el puerto está ocupado. Espere medio minuto después de conectar la placa, o deténgalo (sudo systemctl stop ModemManager).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="345"/>
        <source>The %1 adapter (%2) shows a problem in the Device Manager (code %3): unplug the board and plug it in again; if the code stays, reinstall the adapter&apos;s driver.</source>
        <translation>El adaptador %1 (%2) muestra un problema en el Administrador de dispositivos (código %3): desconecte la placa y vuelva a conectarla; si el código sigue, reinstale el controlador del adaptador.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="193"/>
        <source>%1: given more than once; a key may appear only once in its object</source>
        <translation>%1: dado más de una vez; una clave solo puede aparecer una vez en su objeto</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="67"/>
        <source>the tracker on %1 did not answer after the restart.</source>
        <translation>el tracker en %1 no respondió después del reinicio.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="70"/>
        <source>%1 could not be opened again to read it back:</source>
        <translation>%1 no se pudo abrir de nuevo para leerlo de vuelta:</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="77"/>
        <source>the connection to %1 was lost before it was read back.</source>
        <translation>se perdió la conexión con %1 antes de leerlo de vuelta.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="90"/>
        <source>column %1 (%2)</source>
        <translation>columna %1 (%2)</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="91"/>
        <source>columns %1-%2 (%3)</source>
        <translation>columnas %1-%2 (%3)</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="83"/>
        <source>%1 tracker(s) plugged in and never served.</source>
        <translation>%1 tracker(s) conectado(s) y nunca atendido(s).</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="47"/>
        <source>Cannot list the copies in %1: %2</source>
        <translation>No se pueden listar las copias en %1: %2</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="57"/>
        <source>copies takes no arguments; see quorvex-cli --help.</source>
        <translation>copies no toma argumentos; vea quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="75"/>
        <source>No copy is kept in %1 yet: one is made before every write.</source>
        <translation>Todavía no hay ninguna copia en %1: se hace una antes de cada grabación.</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="79"/>
        <source>Copies kept before the writes, newest first, in %1:</source>
        <translation>Copias guardadas antes de las grabaciones, la más reciente primero, en %1:</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="91"/>
        <source>(the line as it came, undecoded)</source>
        <translation>(la línea tal como llegó, sin decodificar)</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="96"/>
        <source>Only the newest %1 are listed.</source>
        <translation>Solo se listan las %1 más recientes.</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="97"/>
        <source>Compare one with the tracker: quorvex-cli diff copy:N board; give it back: quorvex-cli restore --copy N</source>
        <translation>Compare una con el tracker: quorvex-cli diff copy:N board; devuélvala: quorvex-cli restore --copy N</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="113"/>
        <source>%1 is no copy&apos;s number: copies are numbered from 1, the newest, as quorvex-cli copies lists them.</source>
        <translation>%1 no es el número de ninguna copia: las copias se numeran desde 1, la más reciente, como las lista quorvex-cli copies.</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="120"/>
        <source>There is no copy %1: no copy is kept in %2 yet.</source>
        <translation>No existe la copia %1: todavía no hay ninguna copia en %2.</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="125"/>
        <source>There is no copy %1: %2 are kept; see quorvex-cli copies.</source>
        <translation>No existe la copia %1: hay %2 guardadas; vea quorvex-cli copies.</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="128"/>
        <source>Copy %1: %2, kept %3, %4</source>
        <translation>Copia %1: %2, guardada el %3, %4</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="41"/>
        <source>a quoted field is never closed</source>
        <translation>un campo entre comillas nunca se cierra</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="42"/>
        <source>text after a closing quote</source>
        <translation>texto después de una comilla de cierre</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="43"/>
        <source>a quote inside a field that is not quoted</source>
        <translation>una comilla dentro de un campo que no está entre comillas</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="56"/>
        <source>%1, line %2: not a CSV table: %3.</source>
        <translation>%1, línea %2: no es una tabla CSV: %3.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="58"/>
        <source>%1 is empty: a table needs a header line naming its columns (callsign, ssid, comment...) and a row for each board.</source>
        <translation>%1 está vacío: una tabla necesita una línea de encabezado con los nombres de sus columnas (callsign, ssid, comment...) y una fila por placa.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="62"/>
        <source>%1 has a header and no row: nothing to give the boards.</source>
        <translation>%1 tiene encabezado y ninguna fila: nada que dar a las placas.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="64"/>
        <source>%1, line %2: column %3 has no name.</source>
        <translation>%1, línea %2: la columna %3 no tiene nombre.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="66"/>
        <source>%1, line %2: column %3, %4, is no setting; the columns are settings: %5.</source>
        <translation>%1, línea %2: la columna %3, %4, no es ningún ajuste; las columnas son ajustes: %5.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="72"/>
        <source>%1, line %2: column %3, %4, names a setting a column before it names already.</source>
        <translation>%1, línea %2: la columna %3, %4, nombra un ajuste que ya nombra una columna anterior.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="78"/>
        <source>%1, row %2 (line %3): %4 fields, but the header names %5 columns.</source>
        <translation>%1, fila %2 (línea %3): %4 campos, pero el encabezado nombra %5 columnas.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="155"/>
        <source>%1 holds a tracker&apos;s line that does not decode: a table&apos;s values cannot be put over it. Give a settings file as the template.</source>
        <translation>%1 contiene una línea de tracker que no se decodifica: no se le pueden poner encima los valores de una tabla. Dé un archivo de configuración como plantilla.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="164"/>
        <source>%1, row %2 (line %3), column %4</source>
        <translation>%1, fila %2 (línea %3), columna %4</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="191"/>
        <source>%1, row %2 (line %3), the template&apos;s value</source>
        <translation>%1, fila %2 (línea %3), el valor de la plantilla</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="204"/>
        <source>%1, row %2 (line %3): %4 is the callsign and SSID of row %5 too.</source>
        <translation>%1, fila %2 (línea %3): %4 es también el indicativo y SSID de la fila %5.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="211"/>
        <source>%1, row %2 (line %3)</source>
        <translation>%1, fila %2 (línea %3)</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="124"/>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="127"/>
        <location filename="../rowplans.cpp" line="231"/>
        <location filename="../report.cpp" line="250"/>
        <location filename="../report.cpp" line="257"/>
        <location filename="../report.cpp" line="294"/>
        <location filename="../report.cpp" line="304"/>
        <location filename="../workshop.cpp" line="33"/>
        <source>Nothing was sent to any tracker.</source>
        <translation>No se envió nada a ningún tracker.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="242"/>
        <source>%1 is not a regular file (a link, a FIFO, a device or a folder); a report is added to a regular file or a new one only.</source>
        <translation>%1 no es un archivo regular (un enlace, un FIFO, un dispositivo o una carpeta); un informe solo se añade a un archivo regular o a uno nuevo.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="246"/>
        <source>%1 is larger than %2 MiB: not the report of a workshop.</source>
        <translation>%1 es mayor que %2 MiB: no es el informe de un taller.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="301"/>
        <source>%1 is not a report of restore --each: its first line is not &quot;%2&quot;. Give a new file, or the report of an earlier run of this table.</source>
        <translation>%1 no es un informe de restore --each: su primera línea no es &quot;%2&quot;. Dé un archivo nuevo, o el informe de una ejecución anterior de esta tabla.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="195"/>
        <source>Reading the tracker...</source>
        <translation>Leyendo el tracker...</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="376"/>
        <source>Interrupted before the first piece; nothing was written to the tracker.</source>
        <translation>Interrumpido antes de la primera parte; no se grabó nada en el tracker.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="299"/>
        <source>Writing the settings (six pieces, %1 s apart)...</source>
        <translation>Grabando la configuración (seis partes, cada %1 s)...</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="119"/>
        <source>%1 could not be opened.</source>
        <translation>%1 no se pudo abrir.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="51"/>
        <source>Every row of %1 is done already (see %2).</source>
        <translation>Todas las filas de %1 ya están hechas (vea %2).</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="56"/>
        <source>%1 of %2 rows are done already (see %3); they are skipped.</source>
        <translation>%1 de %2 filas ya están hechas (vea %3); se omiten.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="68"/>
        <location filename="../plan.cpp" line="307"/>
        <source>Waiting for trackers to be plugged in, as many at once as there are ports (Ctrl+C ends)...</source>
        <translation>Esperando que se conecten trackers, tantos a la vez como puertos haya (Ctrl+C termina)...</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="90"/>
        <source>%1 of %2 rows are done.</source>
        <translation>%1 de %2 filas hechas.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="92"/>
        <source>The report is %1.</source>
        <translation>El informe es %1.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="129"/>
        <source>Unplugged; the port is free for the next tracker.</source>
        <translation>Desconectado; el puerto queda libre para el siguiente tracker.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="143"/>
        <source>No row of the table is left for this tracker; it is left alone.</source>
        <translation>No queda ninguna fila de la tabla para este tracker; se deja como está.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="209"/>
        <source>Tracker plugged in: row %1 of the table.</source>
        <translation>Tracker conectado: fila %1 de la tabla.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="211"/>
        <source>Tracker plugged in.</source>
        <translation>Tracker conectado.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="276"/>
        <source>Done; unplug it.</source>
        <translation>Listo; desconéctelo.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="283"/>
        <source>*** FAILED. Set it apart; its row stays to do. ***</source>
        <translation>*** FALLÓ. Apártelo; su fila queda por hacer. ***</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="284"/>
        <source>*** FAILED. Set it apart. ***</source>
        <translation>*** FALLÓ. Apártelo. ***</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="341"/>
        <source>The report cannot be written: no new tracker is taken; those being served are finished and said here. Not in the report: %1</source>
        <translation>No se puede escribir el informe: no se toma ningún tracker nuevo; los que están en atención se terminan y se informan aquí. Fuera del informe: %1</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="322"/>
        <source>Not in the report: %1 %2 row %3 %4 %5</source>
        <translation>Fuera del informe: %1 %2 fila %3 %4 %5</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="402"/>
        <source>Interrupted: no new piece is sent and no new tracker is taken.</source>
        <translation>Interrumpido: no se envía ninguna parte nueva y no se toma ningún tracker nuevo.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="432"/>
        <source>Done %1, failed %2, running %3</source>
        <translation>Listos %1, fallidos %2, en curso %3</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="438"/>
        <source>, rows waiting %1</source>
        <translation>, filas en espera %1</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="452"/>
        <source>reading</source>
        <translation>leyendo</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="457"/>
        <source>verifying</source>
        <translation>verificando</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="227"/>
        <source>%1 is larger than %2 KiB: a table of boards is smaller (some 500 rows).</source>
        <translation>%1 es mayor que %2 KiB: una tabla de placas es más pequeña (unas 500 filas).</translation>
    </message>
    <message>
        <location filename="../workshop.cpp" line="31"/>
        <source>%1 is the report and an input too: the report goes to a file of its own.</source>
        <translation>%1 es el informe y también una entrada: el informe va a un archivo propio.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="293"/>
        <source>--overwrite-done is for a workshop with a table: restore --each FILE --table BOARDS.csv --report REPORT.csv --overwrite-done.</source>
        <translation>--overwrite-done es para un taller con tabla: restore --each ARCHIVO --table PLACAS.csv --report INFORME.csv --overwrite-done.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="396"/>
        <source>restore [--port P] [--dry-run] [--no-verify] [--no-backup] [--without-read]
          FILE | --copy N              read the tracker, keep a copy, write the settings of a
                                       JSON file or of kept copy N to it and verify
                                       (--dry-run: print what would change;
                                       --without-read: for a board that never answers a read)
  restore --each [--no-verify] FILE    restore every tracker plugged in after the start,
                                       one after the other, until Ctrl+C
  restore --each FILE [--table BOARDS.csv] [--report REPORT.csv] [--no-verify]
                                       a workshop: every tracker plugged in is served at once,
                                       each with the next row of the table over FILE; a row
                                       per tracker is added to the report; a run again with
                                       the same table and report skips the rows done;
                                       --overwrite-done: also write a tracker that holds a
                                       done row&apos;s callsign and SSID with other settings</source>
        <translation>restore [--port P] [--dry-run] [--no-verify] [--no-backup] [--without-read]
          ARCHIVO | --copy N           lee el tracker, guarda una copia, graba en él la configuración
                                       de un archivo JSON o de la copia guardada N y verifica
                                       (--dry-run: muestra lo que cambiaría;
                                       --without-read: para una placa que nunca responde a la lectura)
  restore --each [--no-verify] ARCHIVO
                                       restaura cada tracker conectado después del inicio,
                                       uno tras otro, hasta Ctrl+C
  restore --each ARCHIVO [--table PLACAS.csv] [--report INFORME.csv]
                 [--no-verify]
                                       un taller: cada tracker conectado se atiende al momento,
                                       cada uno con la siguiente fila de la tabla sobre ARCHIVO;
                                       se añade al informe una fila por tracker; ejecutarlo de
                                       nuevo con la misma tabla e informe omite las filas hechas;
                                       --overwrite-done: graba también un tracker que tiene el
                                       indicativo y SSID de una fila hecha con otra configuración</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="95"/>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="98"/>
        <source>UTF-8 with a byte order mark</source>
        <translation>UTF-8 con marca de orden de bytes (BOM)</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="101"/>
        <source>UTF-16 little-endian</source>
        <translation>UTF-16 little-endian</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="104"/>
        <source>UTF-16 big-endian</source>
        <translation>UTF-16 big-endian</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="107"/>
        <source>Windows-1252 (it is not UTF-8)</source>
        <translation>Windows-1252 (no es UTF-8)</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="110"/>
        <source>&quot;;&quot; (semicolon)</source>
        <translation>&quot;;&quot; (punto y coma)</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="111"/>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="112"/>
        <source>&quot;,&quot; (comma)</source>
        <translation>&quot;,&quot; (coma)</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="113"/>
        <source>%1 was read as %2 text with %3 between the fields, as found in its header line.</source>
        <translation>%1 se leyó como texto %2 con %3 entre los campos, según su línea de encabezado.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="253"/>
        <source>%1 is the report of a workshop running now: two workshops on one report would give two trackers the same row. Let that one end, or give this one a report of its own.</source>
        <translation>%1 es el informe de un taller en curso: dos talleres con un mismo informe darían la misma fila a dos trackers. Deje que ese termine, o dé a este un informe propio.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="273"/>
        <source>%1 cannot be locked (%2): make sure no other workshop adds to it while this one runs.</source>
        <translation>%1 no se puede bloquear (%2): asegúrese de que ningún otro taller escriba en él mientras este funciona.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="88"/>
        <source>%1 tracker(s) left alone, as they held a row done or its callsign.</source>
        <translation>%1 tracker(s) dejado(s) como estaba(n), por tener ya una fila hecha o su indicativo.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="228"/>
        <source>Already holds row %1 (%2), which is done; unplug it.</source>
        <translation>Ya tiene la fila %1 (%2), que está hecha; desconéctelo.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="236"/>
        <source>Holds %1, the callsign and SSID of row %2, which is done, with other settings: it may be that row&apos;s tracker, and is left alone. Unplug it; to give it the next row all the same, start the workshop with --overwrite-done.</source>
        <translation>Tiene %1, el indicativo y SSID de la fila %2, que está hecha, con otra configuración: puede ser el tracker de esa fila, y se deja como está. Desconéctelo; para darle la siguiente fila de todos modos, inicie el taller con --overwrite-done.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="392"/>
        <source>The terminal was closed: the trackers being served are finished and verified, each written in the report; no new tracker is taken.</source>
        <translation>Se cerró la terminal: los trackers en atención se terminan y se verifican, cada uno anotado en el informe; no se toma ningún tracker nuevo.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="434"/>
        <source>, left alone %1</source>
        <translation>, dejados como estaban %1</translation>
    </message>
</context>
</TS>
