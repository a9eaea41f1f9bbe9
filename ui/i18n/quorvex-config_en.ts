<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TForm1</name>
    <message>
        <source>3. Gravar Dados no Tracker</source>
        <translation>3. Write Data to Tracker</translation>
    </message>
    <message>
        <source>Configuração Quorvex APRS by Halvane</source>
        <translation>Quorvex APRS Configuration by Halvane</translation>
    </message>
    <message>
        <source>A gravação está em andamento: faltam %1 de %2 partes. Fechar agora deixa a placa com a configuração gravada pela metade.
Esperar: o programa fecha sozinho quando a gravação terminar.</source>
        <translation>A write is under way: %1 of %2 parts are left. Closing now leaves the board with its settings half written.
Wait: the program closes by itself when the write ends.</translation>
    </message>
    <message>
        <source>Fechar mesmo assim</source>
        <translation>Close anyway</translation>
    </message>
    <message>
        <source>Esperar</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Deus seja louvado! Amém!</source>
        <translation>Praise be to God! Amen!</translation>
    </message>
    <message>
        <source> teste </source>
        <translation> test </translation>
    </message>
    <message>
        <source>Configurar Placa Quorvex</source>
        <translation>Configure Quorvex Board</translation>
    </message>
    <message>
        <source>1. Ler Dados do Tracker</source>
        <translation>1. Read Data from Tracker</translation>
    </message>
    <message>
        <source>Gravando dados na placa:</source>
        <translation>Writing data to the board:</translation>
    </message>
    <message>
        <source>lendo dados...</source>
        <translation>reading data...</translation>
    </message>
    <message>
        <source>2. Configurações:</source>
        <translation>2. Settings:</translation>
    </message>
    <message>
        <source>segundos</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>ver tabela</source>
        <translation>see chart</translation>
    </message>
    <message>
        <source>Se usar com VOX
recomenda-se 500 a 800</source>
        <translation>With VOX, 500 to 800
is recommended</translation>
    </message>
    <message>
        <source>Dados da Estação (PHG):</source>
        <translation>Station Data (PHG):</translation>
    </message>
    <message>
        <source>Antena:</source>
        <translation>Aerial:</translation>
    </message>
    <message>
        <source>3 metros</source>
        <translation>3 meters</translation>
    </message>
    <message>
        <source>6 metros</source>
        <translation>6 meters</translation>
    </message>
    <message>
        <source>12 metros</source>
        <translation>12 meters</translation>
    </message>
    <message>
        <source>24 metros</source>
        <translation>24 meters</translation>
    </message>
    <message>
        <source>48 metros</source>
        <translation>48 meters</translation>
    </message>
    <message>
        <source>97 metros</source>
        <translation>97 meters</translation>
    </message>
    <message>
        <source>195 metros</source>
        <translation>195 meters</translation>
    </message>
    <message>
        <source>ATIVAR TELEMETRIA DE TENSÃO, TEMPERATURA E UMIDADE</source>
        <translation>SEND VOLTAGE, TEMPERATURE AND HUMIDITY TELEMETRY</translation>
    </message>
    <message>
        <source>Placas v2.0 ou mais</source>
        <translation>Boards v2.0 or later</translation>
    </message>
    <message>
        <source>verificar atualizações</source>
        <translation>check for updates</translation>
    </message>
    <message>
        <source>Gerar String de Configuração</source>
        <translation>Make Configuration String</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Progresso da gravação</source>
        <translation>Write progress</translation>
    </message>
    <message>
        <source>Procura a porta serial da placa e lê a configuração gravada nela.</source>
        <translation>Finds the board&apos;s serial port and reads the settings stored in it.</translation>
    </message>
    <message>
        <source>Grava na placa as configurações mostradas na janela.</source>
        <translation>Writes the settings shown in the window to the board.</translation>
    </message>
    <message>
        <source>Abre a página do fabricante no navegador.</source>
        <translation>Opens the maker&apos;s page in the browser.</translation>
    </message>
    <message>
        <source>Abrir arquivo…</source>
        <translation>Open file…</translation>
    </message>
    <message>
        <source>Salvar arquivo…</source>
        <translation>Save file…</translation>
    </message>
    <message>
        <source>Abre um arquivo de configurações (.json), salvo por este programa ou pelo quorvex-cli, e mostra as configurações dele na janela (Ctrl+O); as cópias guardadas antes de cada gravação estão em &quot;Cópias anteriores…&quot; (Ctrl+H, ou o botão direito na janela). Nada é enviado ao tracker antes de você gravar.</source>
        <translation>Opens a settings file (.json), saved by this program or by quorvex-cli, and shows its settings in the window (Ctrl+O); the copies kept before each write are in &quot;Earlier copies…&quot; (Ctrl+H, or the right button on the window). Nothing is sent to the tracker before you write.</translation>
    </message>
    <message>
        <source>Salva as configurações mostradas na janela num arquivo (.json), que depois pode ser aberto aqui ou restaurado com o quorvex-cli (Ctrl+S).</source>
        <translation>Saves the settings shown in the window in a file (.json), which can later be opened here or restored with quorvex-cli (Ctrl+S).</translation>
    </message>
    <message>
        <source>Cópias anteriores…</source>
        <translation>Earlier copies…</translation>
    </message>
    <message>
        <source>Símbolo escolhido</source>
        <translation>Chosen symbol</translation>
    </message>
    <message>
        <source>O símbolo da tabela e do caractere escolhidos, como aparece na tabela de símbolos.</source>
        <translation>The symbol of the chosen table and character, as it appears in the symbol chart.</translation>
    </message>
    <message>
        <source>Espere a gravação terminar para abrir um arquivo.</source>
        <translation>Wait for the write to end before opening a file.</translation>
    </message>
    <message>
        <source>....... GRAVANDO DADOS NO TRACKER .......</source>
        <translation>....... WRITING DATA TO TRACKER .......</translation>
    </message>
    <message>
        <source>sem resposta do tracker</source>
        <translation>no answer from the tracker</translation>
    </message>
    <message>
        <source>verificando a gravação...</source>
        <translation>checking the write...</translation>
    </message>
    <message>
        <source>Lendo dados da placa.</source>
        <translation>Reading data from the board.</translation>
    </message>
    <message>
        <source>Sem resposta do tracker.</source>
        <translation>No answer from the tracker.</translation>
    </message>
    <message>
        <source>A conexão com a placa foi perdida.</source>
        <translation>The connection to the board was lost.</translation>
    </message>
    <message>
        <source>Lendo Quorvex em </source>
        <translation>Reading Quorvex on </translation>
    </message>
    <message>
        <source>Não foi detectada comunicação com a placa controladora.
Cheque as conexões, veja se a placa está ligada e se os drivers estão devidamente instalados!</source>
        <translation>No communication with the controller board was detected.
Check the connections, see that the board is on and that the drivers are properly installed!</translation>
    </message>
    <message>
        <source>Tracker em: </source>
        <translation>Tracker on: </translation>
    </message>
    <message>
        <source>Parte %1 de %2 enviada.</source>
        <translation>Part %1 of %2 sent.</translation>
    </message>
    <message>
        <source>Erro ao tentar conectar-se com a porta serial !</source>
        <translation>Error trying to connect to the serial port !</translation>
    </message>
    <message>
        <source>Erro ao tentar conectar-se com a porta serial!</source>
        <translation>Error trying to connect to the serial port!</translation>
    </message>
    <message>
        <source>Leitura concluída. </source>
        <translation>Read complete. </translation>
    </message>
    <message>
        <source>
Corrija o campo e grave novamente.</source>
        <translation>
Correct the field and write again.</translation>
    </message>
    <message>
        <source>Faça a leitura dos dados do tracker primeiro!</source>
        <translation>Read the tracker&apos;s data first!</translation>
    </message>
    <message>
        <source>Tabela de ícones inválida!</source>
        <translation>Invalid symbol table!</translation>
    </message>
    <message>
        <source>As configurações na janela são de %1 (%2), outra placa; a placa lida é %3.
Gravar nesta placa as configurações da outra?</source>
        <translation>The settings in the window are %1&apos;s (%2), another board; the board read is %3.
Write the other board&apos;s settings to this one?</translation>
    </message>
    <message>
        <source>uma cópia guardada</source>
        <translation>a kept copy</translation>
    </message>
    <message>
        <source>um arquivo</source>
        <translation>a file</translation>
    </message>
    <message>
        <source>Gravando dados na placa.</source>
        <translation>Writing data to the board.</translation>
    </message>
    <message>
        <source>Todas as partes foram enviadas. Verificando o que a placa guardou.</source>
        <translation>All parts were sent. Checking what the board stored.</translation>
    </message>
    <message>
        <source>
As configurações anteriores estão guardadas em %1</source>
        <translation>
The previous settings are kept in %1</translation>
    </message>
    <message>
        <source>Configurações enviadas ao tracker!
Desligue-o e religue-o para as novas configurações!
Verificado: a placa guarda o que foi enviado.</source>
        <translation>Settings sent to the tracker!
Switch it off and on again for the new settings!
Verified: the board holds what was sent.</translation>
    </message>
    <message>
        <source>A verificação falhou: a placa devolveu outros valores do que os enviados em: %1.
Os campos marcados mostram o que ainda difere; confira-os e grave novamente.</source>
        <translation>The check failed: the board sent back other values than those sent in: %1.
The marked fields show what still differs; check them and write again.</translation>
    </message>
    <message>
        <source>As seis partes foram enviadas, mas a placa não respondeu à leitura de volta: não foi possível verificar a gravação.
Faça a leitura dos dados para conferir o que a placa guarda.</source>
        <translation>All six parts were sent, but the board did not answer the read back: the write could not be checked.
Read the data to see what the board holds.</translation>
    </message>
    <message>
        <source>A configuração não foi gravada por completo no tracker: a comunicação com a placa falhou.
Reconecte a placa, faça a leitura dos dados e grave novamente.</source>
        <translation>The settings were not fully written to the tracker: the communication with the board failed.
Reconnect the board, read the data and write again.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Tabela de Ícones - Halvane</source>
        <translation>Symbol Chart - Halvane</translation>
    </message>
    <message>
        <source>Tabela de símbolos APRS</source>
        <translation>APRS symbol chart</translation>
    </message>
    <message>
        <source>Os símbolos das tabelas primária (&quot;/&quot;) e alternativa (&quot;\&quot;), com o caractere de cada um.</source>
        <translation>The symbols of the primary (&quot;/&quot;) and alternate (&quot;\&quot;) tables, with the character of each.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Portas</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Selecione a Porta Serial:</source>
        <translation>Select the Serial Port:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Selecione a Porta Serial</source>
        <translation>Select the Serial Port</translation>
    </message>
</context>
<context>
    <name>changemarks</name>
    <message>
        <source>Alterações</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>Alterações: </source>
        <translation>Changes: </translation>
    </message>
    <message>
        <source>Nenhuma alteração desde a gravação</source>
        <translation>No change since the write</translation>
    </message>
    <message>
        <source>Nenhuma alteração desde a leitura</source>
        <translation>No change since the read</translation>
    </message>
    <message>
        <source>%1 de %2, outra placa</source>
        <translation>%1 of %2, another board</translation>
    </message>
    <message>
        <source>cópia</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>arquivo</source>
        <translation>file</translation>
    </message>
    <message>
        <source>a linha guardada vai inteira para a placa</source>
        <translation>the kept line goes to the board whole</translation>
    </message>
    <message>
        <source>não lidos, voltam como vieram: </source>
        <translation>not read, go back as they came: </translation>
    </message>
    <message>
        <source> (não lido)</source>
        <translation> (not read)</translation>
    </message>
    <message>
        <source>ligado</source>
        <translation>on</translation>
    </message>
    <message>
        <source>desligado</source>
        <translation>off</translation>
    </message>
    <message>
        <source>código %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Alterado desde a leitura.</source>
        <translation>Changed since the read.</translation>
    </message>
</context>
<context>
    <name>copiesdialog</name>
    <message>
        <source>não foi possível ler a cópia</source>
        <translation>the copy could not be read</translation>
    </message>
    <message>
        <source>a linha do tracker, que não se decodifica em configurações</source>
        <translation>the tracker&apos;s line, which does not decode into settings</translation>
    </message>
    <message>
        <source>nenhuma: é o que a janela mostra</source>
        <translation>none: it is what the window shows</translation>
    </message>
    <message>
        <source>Cópias anteriores</source>
        <translation>Earlier copies</translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Indicativo</source>
        <translation>Callsign</translation>
    </message>
    <message>
        <source>Diferenças da janela</source>
        <translation>Differences from the window</translation>
    </message>
    <message>
        <source>As configurações de cada tracker antes de cada gravação, da mais nova à mais antiga, e os campos em que cada uma difere da janela agora. Abrir (ou Enter, ou um clique duplo) coloca a escolhida na janela, como abrir o arquivo dela; nada é enviado ao tracker antes de gravar.</source>
        <translation>Each tracker&apos;s settings before each write, newest first, and the fields in which each differs from the window now. Open (or Enter, or a double click) puts the chosen one in the window, like opening its file; nothing is sent to the tracker before a write.</translation>
    </message>
    <message>
        <source>1 cópia em %1.</source>
        <translation>1 copy in %1.</translation>
    </message>
    <message>
        <source>%1 cópias em %2, da mais nova à mais antiga.</source>
        <translation>%1 copies in %2, newest first.</translation>
    </message>
    <message>
        <source> Só as mais novas estão na lista.</source>
        <translation> Only the newest are listed.</translation>
    </message>
    <message>
        <source>Nenhuma cópia guardada ainda: uma é feita antes de cada gravação, em %1.</source>
        <translation>No copy kept yet: one is made before each write, in %1.</translation>
    </message>
    <message>
        <source>Não foi possível ler a pasta %1: %2</source>
        <translation>The folder %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Coloca na janela as configurações da cópia escolhida.</source>
        <translation>Puts the chosen copy&apos;s settings in the window.</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>firsthour</name>
    <message>
        <source>Ver no mapa</source>
        <translation>See on the map</translation>
    </message>
    <message>
        <source>Abre a posição fixa no OpenStreetMap, no navegador.</source>
        <translation>Opens the fixed position on OpenStreetMap, in the browser.</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Conselhos</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>Conselho</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>Conselhos: </source>
        <translation>Advice: </translation>
    </message>
    <message>
        <source>Entendido (%1): %2</source>
        <translation>Understood (%1): %2</translation>
    </message>
    <message>
        <source>Conselhos da rede APRS (nenhum deles impede a gravação):
</source>
        <translation>The APRS network&apos;s advice (none of it stops a write):
</translation>
    </message>
</context>
<context>
    <name>formsettings</name>
    <message>
        <source>código %1</source>
        <translation>code %1</translation>
    </message>
</context>
<context>
    <name>mainwindowlayout</name>
    <message>
        <source>Com o SmartBeacon, o rastreador ajusta as transmissões da posição ao movimento: mais frequentes em velocidade e nas curvas, raras quando parado. Desmarque para transmitir no intervalo fixo.</source>
        <translation>With SmartBeacon, the tracker fits its position beacons to the movement: more often at speed and in turns, rarely when stopped. Clear it to beacon at the fixed interval.</translation>
    </message>
    <message>
        <source>Indicativo de chamada da estação, até 6 caracteres, sem o SSID.</source>
        <translation>The station&apos;s callsign, up to 6 characters, without the SSID.</translation>
    </message>
    <message>
        <source>Número de 0 a 15 que distingue as estações de um mesmo indicativo. Costuma-se usar 9 para a estação móvel principal e 12 para rastreadores que só transmitem.</source>
        <translation>A number from 0 to 15 that tells apart the stations of one callsign. 9 is usual for the main mobile station and 12 for trackers that only transmit.</translation>
    </message>
    <message>
        <source>Caminho de repetição do pacote: em WIDEn-N, N é o número de saltos pedidos (WIDE2-2, dois; WIDE3-3, três). WIDE1-1 é repetido por qualquer digipeater, inclusive os de preenchimento; WIDE2-1, só pelos de grande área.</source>
        <translation>The path the packet is repeated along: in WIDEn-N, N is the number of hops asked for (WIDE2-2, two; WIDE3-3, three). WIDE1-1 is repeated by any digipeater, fill-in ones included; WIDE2-1, only by wide-area ones.</translation>
    </message>
    <message>
        <source>Tempo entre duas transmissões da posição, em segundos (20 a 999). Só vale com o SmartBeacon desmarcado.</source>
        <translation>Time between two position beacons, in seconds (20 to 999). Only used with SmartBeacon cleared.</translation>
    </message>
    <message>
        <source>QTH é o local da estação. Marcado, o rastreador transmite como posição a latitude e a longitude digitadas abaixo; só pode ser marcado com o SmartBeacon desmarcado.</source>
        <translation>QTH is the station&apos;s location. When checked, the tracker sends the latitude and longitude typed below as its position; it can only be checked with SmartBeacon cleared.</translation>
    </message>
    <message>
        <source>Texto livre transmitido junto com a posição: até 50 caracteres e 96 bytes (letras acentuadas ocupam dois bytes).</source>
        <translation>Free text sent with the position: up to 50 characters and 96 bytes (accented letters take two bytes).</translation>
    </message>
    <message>
        <source>Latitude do QTH fixo em graus decimais, com ponto. Negativa ao sul do equador, como -23.558.</source>
        <translation>Latitude of the fixed QTH in decimal degrees, with a point. Negative south of the equator, as in -23.558.</translation>
    </message>
    <message>
        <source>Longitude do QTH fixo em graus decimais, com ponto. Negativa a oeste de Greenwich, como -51.054.</source>
        <translation>Longitude of the fixed QTH in decimal degrees, with a point. Negative west of Greenwich, as in -51.054.</translation>
    </message>
    <message>
        <source>Tabela de símbolos APRS: &quot;/&quot; é a primária e &quot;\&quot; a alternativa. O botão &quot;ver tabela&quot; mostra as duas.</source>
        <translation>APRS symbol table: &quot;/&quot; is the primary and &quot;\&quot; the alternate. The &quot;see chart&quot; button shows both.</translation>
    </message>
    <message>
        <source>Caractere que escolhe o símbolo na tabela, como &quot;&gt;&quot; para carro ou &quot;[&quot; para pessoa na primária. O botão &quot;ver tabela&quot; mostra todos os símbolos.</source>
        <translation>The character that picks the symbol in the table, such as &quot;&gt;&quot; for a car or &quot;[&quot; for a person in the primary. The &quot;see chart&quot; button shows every symbol.</translation>
    </message>
    <message>
        <source>Mostra os símbolos APRS das tabelas primária (&quot;/&quot;) e alternativa (&quot;\&quot;), com o caractere de cada um.</source>
        <translation>Shows the APRS symbols of the primary (&quot;/&quot;) and alternate (&quot;\&quot;) tables, with the character of each.</translation>
    </message>
    <message>
        <source>Duração do sinal de abertura transmitido antes dos dados (preâmbulo AFSK). Um rádio acionado por VOX demora a entrar em transmissão e perderia o início do pacote: por isso pede valores maiores, de 500 a 800.</source>
        <translation>Length of the opening signal sent before the data (AFSK preamble). A radio keyed by VOX is slow to start transmitting and would lose the start of the packet: so it needs larger values, 500 to 800.</translation>
    </message>
    <message>
        <source>Potência do transmissor em watts, como o APRS a anuncia no PHG. Com a altura e o ganho, dá o alcance estimado da estação no mapa.</source>
        <translation>The transmitter&apos;s power in watts, as APRS announces it in PHG. With the height and gain, it gives the station&apos;s estimated range on the map.</translation>
    </message>
    <message>
        <source>Direção de maior ganho da antena; &quot;Omnidir&quot; para antena omnidirecional. No mapa, desloca o círculo de alcance para esse lado.</source>
        <translation>Direction of the antenna&apos;s highest gain; &quot;Omnidir&quot; for an omnidirectional antenna. On the map, it shifts the range circle to that side.</translation>
    </message>
    <message>
        <source>Ganho da antena em dB, em relação à antena isotrópica (dBi).</source>
        <translation>The antenna&apos;s gain in dB, relative to the isotropic antenna (dBi).</translation>
    </message>
    <message>
        <source>Altura da antena acima do terreno médio ao redor, não acima do solo nem do nível do mar. Cada opção dobra a anterior, como no PHG do APRS.</source>
        <translation>Height of the antenna above the average terrain around it, not above the ground nor sea level. Each choice doubles the one before, as in APRS PHG.</translation>
    </message>
    <message>
        <source>Faz o rastreador transmitir também a tensão, a temperatura e a umidade medidas na placa, como telemetria.</source>
        <translation>Makes the tracker also send the voltage, temperature and humidity measured on the board, as telemetry.</translation>
    </message>
</context>
<context>
    <name>settingsfiles</name>
    <message>
        <source>Abrir arquivo de configurações</source>
        <translation>Open settings file</translation>
    </message>
    <message>
        <source>Arquivos de configurações (*.json);;Todos os arquivos (*)</source>
        <translation>Settings files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Salvar arquivo de configurações</source>
        <translation>Save settings file</translation>
    </message>
    <message>
        <source>Arquivos de configurações (*.json)</source>
        <translation>Settings files (*.json)</translation>
    </message>
    <message>
        <source>Espere a gravação terminar para abrir um arquivo.</source>
        <translation>Wait for the write to end before opening a file.</translation>
    </message>
    <message>
        <source>O arquivo %1 não foi aberto: %2
A janela continua como estava.</source>
        <translation>The file %1 was not opened: %2
The window stays as it was.</translation>
    </message>
    <message>
        <source>O tracker foi lido. Colocar na janela as configurações do arquivo %1, aberto antes da leitura, no lugar das lidas do tracker?
Sim: a janela mostra as do arquivo. Não: ficam as do tracker.</source>
        <translation>The tracker was read. Put the settings of the file %1, opened before the read, in the window instead of those read from the tracker?
Yes: the window shows the file&apos;s. No: the tracker&apos;s stay.</translation>
    </message>
    <message>
        <source>não foi possível gravar em %1: %2</source>
        <translation>could not write in %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível guardar uma cópia das configurações atuais do tracker antes da gravação (%1).
Sem ela não haverá como voltar às configurações de agora. Gravar assim mesmo?</source>
        <translation>A copy of the tracker&apos;s current settings could not be kept before the write (%1).
Without it there will be no way back to the settings it has now. Write anyway?</translation>
    </message>
    <message>
        <source>Já existe um arquivo chamado %1. Substituí-lo pelas configurações da janela?</source>
        <translation>A file named %1 already exists. Replace it with the window&apos;s settings?</translation>
    </message>
    <message>
        <source>O arquivo %1 não foi salvo: %2</source>
        <translation>The file %1 was not saved: %2</translation>
    </message>
    <message>
        <source>O arquivo %1 não foi salvo: esse nome é um link simbólico para um arquivo que não existe. Escolha outro nome, ou apague o link.</source>
        <translation>The file %1 was not saved: that name is a symbolic link to a file that does not exist. Choose another name, or delete the link.</translation>
    </message>
    <message>
        <source>outro arquivo com esse nome apareceu enquanto este era gravado.</source>
        <translation>another file of that name appeared while this one was being written.</translation>
    </message>
    <message>
        <source>O arquivo %1 não foi salvo: %2
Um arquivo que já existia com esse nome continua como estava.</source>
        <translation>The file %1 was not saved: %2
A file that already had that name stays as it was.</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>quorvex-config: --language aceita pt, en ou es, não &quot;%1&quot;.</source>
        <translation>quorvex-config: --language takes pt, en or es, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>quorvex-config: opção desconhecida: %1</source>
        <translation>quorvex-config: unknown option: %1</translation>
    </message>
    <message>
        <source>quorvex-config: a janela abre um arquivo de cada vez; foram dados %1 (%2).</source>
        <translation>quorvex-config: the window opens one file at a time; %1 were given (%2).</translation>
    </message>
    <message>
        <source>Uso: quorvex-config [ARQUIVO]
Lê e grava as configurações de uma placa rastreadora APRS Quorvex pela porta serial, numa janela.
ARQUIVO, um arquivo de configurações (.quorvex.json, salvo pela janela ou pelo quorvex-cli), é
aberto quando a janela aparece.

  --language pt|en|es  a língua da janela: português do Brasil, inglês ou espanhol (sem esta
                       opção, a do sistema; português para qualquer outra)
  --help     mostra este texto e termina
  --version  mostra a versão e termina
  --         o que vem depois é o nome do arquivo, mesmo que comece com &quot;-&quot;
</source>
        <translation>Usage: quorvex-config [FILE]
Reads and writes the settings of a Quorvex APRS tracker board over the serial port, in a window.
FILE, a settings file (.quorvex.json, saved by the window or by quorvex-cli), is opened when
the window appears.

  --language pt|en|es  the window&apos;s language: Brazilian Portuguese, English or Spanish (without
                       this option, the system&apos;s; Portuguese for any other)
  --help     shows this text and ends
  --version  shows the version and ends
  --         what follows is the file&apos;s name, even if it begins with &quot;-&quot;
</translation>
    </message>
    <message>
        <source>Veja quorvex-config --help.</source>
        <translation>See quorvex-config --help.</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>Press OK to ignore and risk data corruption.</translation>
    </message>
    <message>
        <source>Press Abort to kill the program.</source>
        <translation>Press Abort to kill the program.</translation>
    </message>
</context>
<context>
    <name>words</name>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>there is no free space on the disk</translation>
    </message>
    <message>
        <source>o disco só pode ser lido (sistema de arquivos somente leitura)</source>
        <translation>the disk can only be read (read-only file system)</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>operação não permitida</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>o arquivo ou a pasta não existe</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>links simbólicos demais no caminho (talvez um link que leva a si mesmo)</source>
        <translation>too many symbolic links in the path (perhaps a link that leads to itself)</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>o arquivo já existe</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>o nome do arquivo é longo demais</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>a cota de disco do usuário acabou</source>
        <translation>the user&apos;s disk quota is used up</translation>
    </message>
    <message>
        <source>o arquivo ficaria grande demais</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>erro de leitura ou gravação no dispositivo</source>
        <translation>read or write error on the device</translation>
    </message>
    <message>
        <source>arquivos abertos demais</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>arquivos abertos demais no sistema</source>
        <translation>too many open files in the system</translation>
    </message>
    <message>
        <source>o dispositivo está ocupado</source>
        <translation>the device is busy</translation>
    </message>
    <message>
        <source>o arquivo está em uso</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>o dispositivo não existe</source>
        <translation>the device does not exist</translation>
    </message>
    <message>
        <source>recurso temporariamente indisponível</source>
        <translation>resource temporarily unavailable</translation>
    </message>
    <message>
        <source>memória insuficiente</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>não é possível ligar arquivos de discos diferentes</source>
        <translation>files on different disks cannot be linked</translation>
    </message>
    <message>
        <source>argumento inválido</source>
        <translation>invalid argument</translation>
    </message>
    <message>
        <source>um objeto sem a chave que o fecha</source>
        <translation>an object without its closing brace</translation>
    </message>
    <message>
        <source>falta &quot;:&quot; depois de um nome</source>
        <translation>&quot;:&quot; missing after a name</translation>
    </message>
    <message>
        <source>uma lista sem o colchete que a fecha</source>
        <translation>a list without its closing bracket</translation>
    </message>
    <message>
        <source>falta &quot;,&quot; entre dois valores</source>
        <translation>&quot;,&quot; missing between two values</translation>
    </message>
    <message>
        <source>um valor que não é JSON</source>
        <translation>a value that is not JSON</translation>
    </message>
    <message>
        <source>o texto acaba no meio de um número</source>
        <translation>the text ends in the middle of a number</translation>
    </message>
    <message>
        <source>um número inválido</source>
        <translation>an invalid number</translation>
    </message>
    <message>
        <source>um escape inválido</source>
        <translation>an invalid escape</translation>
    </message>
    <message>
        <source>o texto não é UTF-8</source>
        <translation>the text is not UTF-8</translation>
    </message>
    <message>
        <source>um texto sem as aspas que o fecham</source>
        <translation>a text without its closing quotes</translation>
    </message>
    <message>
        <source>falta um objeto</source>
        <translation>an object is missing</translation>
    </message>
    <message>
        <source>objetos dentro de objetos demais</source>
        <translation>too many objects within objects</translation>
    </message>
    <message>
        <source>o documento é grande demais</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>sobra texto depois do fim</source>
        <translation>text is left over after the end</translation>
    </message>
    <message>
        <source>erro %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>a entrada padrão</source>
        <translation>the standard input</translation>
    </message>
    <message>
        <source>Indicativo</source>
        <translation>Callsign</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Comentário da Estação</source>
        <translation>Station Comment</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Direção</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Ganho</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Altura da Antena</source>
        <translation>Antenna Height</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Símbolo</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Wide Path</source>
        <translation>Wide Path</translation>
    </message>
    <message>
        <source>SmartBeacon de Posição</source>
        <translation>Position SmartBeacon</translation>
    </message>
    <message>
        <source>Intervalo Fixo do beacon</source>
        <translation>Fixed beacon interval</translation>
    </message>
    <message>
        <source>QTH Fixo</source>
        <translation>Fixed QTH</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>AFSK Preamble</source>
        <translation>AFSK Preamble</translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation>Telemetry</translation>
    </message>
    <message>
        <source>Digipeater</source>
        <translation>Digipeater</translation>
    </message>
    <message>
        <source>indicativo</source>
        <translation>callsign</translation>
    </message>
    <message>
        <source>comentário</source>
        <translation>comment</translation>
    </message>
    <message>
        <source>potência</source>
        <translation>power</translation>
    </message>
    <message>
        <source>direção</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>ganho</source>
        <translation>gain</translation>
    </message>
    <message>
        <source>altura da antena</source>
        <translation>antenna height</translation>
    </message>
    <message>
        <source>tabela</source>
        <translation>table</translation>
    </message>
    <message>
        <source>símbolo</source>
        <translation>symbol</translation>
    </message>
    <message>
        <source>wide path</source>
        <translation>wide path</translation>
    </message>
    <message>
        <source>SmartBeacon</source>
        <translation>SmartBeacon</translation>
    </message>
    <message>
        <source>intervalo</source>
        <translation>interval</translation>
    </message>
    <message>
        <source>QTH fixo</source>
        <translation>fixed QTH</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>latitude</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitude</translation>
    </message>
    <message>
        <source>preâmbulo</source>
        <translation>preamble</translation>
    </message>
    <message>
        <source>telemetria</source>
        <translation>telemetry</translation>
    </message>
    <message>
        <source>digipeater</source>
        <translation>digipeater</translation>
    </message>
    <message>
        <source>%1 está fora da faixa; deve ser de %2 a %3.</source>
        <translation>%1 is out of range; it must be from %2 to %3.</translation>
    </message>
    <message>
        <source>tem %1 bytes e cabem no máximo %2 na configuração da placa (letras acentuadas ocupam mais de um byte).</source>
        <translation>has %1 bytes and at most %2 fit in the board&apos;s settings (accented letters take more than one byte).</translation>
    </message>
    <message>
        <source>deve ser &quot;/&quot; ou &quot;\&quot;, não %1.</source>
        <translation>must be &quot;/&quot; or &quot;\&quot;, not %1.</translation>
    </message>
    <message>
        <source>tem um caractere de controle (quebra de linha, tabulação ou semelhante), que a linha da placa não comporta.</source>
        <translation>has a control character (a line break, a tab or the like), which the board&apos;s line cannot hold.</translation>
    </message>
    <message>
        <source>não pode ficar vazio.</source>
        <translation>cannot be empty.</translation>
    </message>
    <message>
        <source>%1 precisa começar com uma letra ou um algarismo.</source>
        <translation>%1 must begin with a letter or a digit.</translation>
    </message>
    <message>
        <source>%1 só pode ter letras de A a Z e algarismos, como PY2ABC.</source>
        <translation>%1 may only have the letters A to Z and digits, as in PY2ABC.</translation>
    </message>
    <message>
        <source>%1 precisa ser um número decimal com ponto, como -23.558, sem espaços.</source>
        <translation>%1 must be a decimal number with a point, as in -23.558, without spaces.</translation>
    </message>
    <message>
        <source>o arquivo está vazio; não é um arquivo de configurações.</source>
        <translation>the file is empty; it is not a settings file.</translation>
    </message>
    <message>
        <source>não é um arquivo de configurações (JSON inválido no byte %1: %2).</source>
        <translation>it is not a settings file (invalid JSON at byte %1: %2).</translation>
    </message>
    <message>
        <source>não é um arquivo de configurações (o texto não é UTF-8).</source>
        <translation>it is not a settings file (the text is not UTF-8).</translation>
    </message>
    <message>
        <source>não é um arquivo de configurações (não contém um objeto JSON).</source>
        <translation>it is not a settings file (it holds no JSON object).</translation>
    </message>
    <message>
        <source>%1: dada mais de uma vez; uma chave só pode aparecer uma vez no seu objeto</source>
        <translation>%1: given more than once; a key may appear only once in its object</translation>
    </message>
    <message>
        <source>%1: chave desconhecida</source>
        <translation>%1: unknown key</translation>
    </message>
    <message>
        <source>%1: ausente</source>
        <translation>%1: missing</translation>
    </message>
    <message>
        <source>%1: tem metade de um par substituto UTF-16 (um escape \u de D800 a DFFF sem a outra metade), que não é caractere</source>
        <translation>%1: has half of a UTF-16 surrogate pair (a \u escape from D800 to DFFF without the other half), which is no character</translation>
    </message>
    <message>
        <source>%1: deve ser um texto ou {&quot;hex&quot;: &quot;...&quot;} com um número par de dígitos hexadecimais</source>
        <translation>%1: must be a text or {&quot;hex&quot;: &quot;...&quot;} with an even number of hexadecimal digits</translation>
    </message>
    <message>
        <source>%1: deve ser um número inteiro</source>
        <translation>%1: must be a whole number</translation>
    </message>
    <message>
        <source>%1: %2 está fora da faixa; deve ser de %3 a %4.</source>
        <translation>%1: %2 is out of range; it must be from %3 to %4.</translation>
    </message>
    <message>
        <source>%1: deve ser true ou false</source>
        <translation>%1: must be true or false</translation>
    </message>
    <message>
        <source>%1: deve ser &quot;%2&quot;</source>
        <translation>%1: must be &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: só a versão %2 é conhecida</source>
        <translation>%1: only version %2 is known</translation>
    </message>
    <message>
        <source>%1: deve ser um texto de dígitos hexadecimais</source>
        <translation>%1: must be a text of hexadecimal digits</translation>
    </message>
    <message>
        <source>%1: não pode estar vazio num arquivo sem settings</source>
        <translation>%1: cannot be empty in a file without settings</translation>
    </message>
    <message>
        <source>%1: deve ser um objeto</source>
        <translation>%1: must be an object</translation>
    </message>
    <message>
        <source>%1: ausente; o arquivo guarda só a linha que um tracker enviou, e essa linha não se decodifica em configurações</source>
        <translation>%1: missing; the file holds only the line a tracker sent, and that line does not decode into settings</translation>
    </message>
    <message>
        <source>%1: %2 bytes; a linha de um tracker tem pelo menos %3, então esta não pode ser devolvida</source>
        <translation>%1: %2 bytes; a tracker&apos;s line has at least %3, so this one cannot be sent back</translation>
    </message>
    <message>
        <source>Não foi possível ler %1: %2</source>
        <translation>Could not read %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>%1 não é um arquivo comum.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 não é um arquivo comum; um arquivo de configurações só é gravado num arquivo comum ou num novo.</source>
        <translation>%1 is not a regular file; a settings file is only written to a regular file or a new one.</translation>
    </message>
    <message>
        <source>%1 já existe.</source>
        <translation>%1 already exists.</translation>
    </message>
    <message>
        <source>%1 tem mais de %2 KiB: não é um arquivo de configurações.</source>
        <translation>%1 has more than %2 KiB: it is not a settings file.</translation>
    </message>
    <message>
        <source>não foi possível criar a pasta %1</source>
        <translation>the folder %1 could not be made</translation>
    </message>
    <message>
        <source>já há cópias demais com o nome deste segundo</source>
        <translation>there are already too many copies named after this second</translation>
    </message>
    <message>
        <source>
A porta %1 está em uso por outro programa: feche-o e tente de novo.</source>
        <translation>
The port %1 is in use by another program: close it and try again.</translation>
    </message>
    <message>
        <source>
Seu usuário não tem permissão para usar %1: peça ao administrador do sistema acesso de leitura e escrita a esse dispositivo.</source>
        <translation>
Your user has no permission to use %1: ask the system administrator for read and write access to that device.</translation>
    </message>
    <message>
        <source>
Seu usuário não tem permissão para usar %1: adicione-o ao grupo &quot;%2&quot; (sudo usermod -aG %2 %3) e entre de novo na sessão.</source>
        <translation>
Your user has no permission to use %1: add it to the group &quot;%2&quot; (sudo usermod -aG %2 %3) and log in again.</translation>
    </message>
    <message>
        <source>Existe uma nova versão deste software de configuração disponível para download. Acesse o website </source>
        <translation>A new version of this configuration software is available for download. Visit the website </translation>
    </message>
    <message>
        <source> para baixar a versão mais recente!</source>
        <translation> to download the latest version!</translation>
    </message>
    <message>
        <source>Sem updates disponíveis! 73 Halvane!</source>
        <translation>No updates available! 73 Halvane!</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1</source>
        <translation>Could not read the file %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1</source>
        <translation>Could not write the file %1</translation>
    </message>
    <message>
        <source>A biblioteca libcurl não foi encontrada; reinstale o programa</source>
        <translation>The libcurl library was not found; reinstall the program</translation>
    </message>
    <message>
        <source>A biblioteca libcurl não tem a função </source>
        <translation>The libcurl library lacks the function </translation>
    </message>
    <message>
        <source>Nenhum adaptador serial USB está ligado. Confira se o cabo é de dados (um cabo só de carga não dá porta nenhuma), se a placa está alimentada, e tente outra porta USB; desligue e ligue a placa de novo para ver qual porta aparece.</source>
        <translation>No USB serial adapter is plugged in. Check that the cable carries data (a charge-only cable gives no port at all) and that the board has power, and try another USB socket; unplug the board and plug it in again to see which port appears.</translation>
    </message>
    <message>
        <source>O adaptador %1 (%2) está sem driver (código %3 no Gerenciador de Dispositivos): instale o driver %1 do fabricante do adaptador e ligue a placa de novo.</source>
        <translation>The %1 adapter (%2) has no driver (code %3 in Device Manager): install the %1 driver from the adapter&apos;s maker and plug the board in again.</translation>
    </message>
    <message>
        <source>O adaptador %1 (USB %2) está ligado, mas nenhum driver o assumiu, e por isso não há porta: instale ou carregue o driver dele (sudo modprobe %3) e ligue a placa de novo.</source>
        <translation>The %1 adapter (USB %2) is plugged in, but no driver took it, so there is no port: install or load its driver (sudo modprobe %3) and plug the board in again.</translation>
    </message>
    <message>
        <source>O adaptador %1 (USB %2) está com o driver %3, mas nenhuma porta apareceu: desligue a placa e ligue de novo.</source>
        <translation>The %1 adapter (USB %2) has the driver %3, but no port appeared: unplug the board and plug it in again.</translation>
    </message>
    <message>
        <source>O adaptador %1 (USB %2) não tem porta porque o brltty (um serviço para displays braille) o tomou: remova o brltty (sudo apt remove brltty) ou desative-o (sudo systemctl mask brltty-udev.service) e ligue a placa de novo.</source>
        <translation>The %1 adapter (USB %2) has no port because brltty (a service for braille displays) took it: remove brltty (sudo apt remove brltty) or disable it (sudo systemctl mask brltty-udev.service) and plug the board in again.</translation>
    </message>
    <message>
        <source>O ModemManager está rodando: ele abre cada porta serial nova por um tempo para ver se há um modem, e a porta fica ocupada. Espere meio minuto depois de ligar a placa, ou pare-o (sudo systemctl stop ModemManager).</source>
        <translation>ModemManager is running: it opens each new serial port for a while to see whether a modem is there, and the port is busy meanwhile. Wait half a minute after plugging the board in, or stop it (sudo systemctl stop ModemManager).</translation>
    </message>
    <message>
        <source>O adaptador %1 (%2) mostra um problema no Gerenciador de Dispositivos (código %3): desligue a placa e ligue de novo; se o código continuar, reinstale o driver do adaptador.</source>
        <translation>The %1 adapter (%2) shows a problem in Device Manager (code %3): unplug the board and plug it in again; if the code stays, reinstall the adapter&apos;s driver.</translation>
    </message>
    <message>
        <source>Seu usuário não pode usar %1: inclua-o no grupo &quot;%2&quot; (sudo usermod -aG %2 %3) e entre de novo na sessão.</source>
        <translation>Your user cannot use %1: add it to the group &quot;%2&quot; (sudo usermod -aG %2 %3) and log in again.</translation>
    </message>
    <message>
        <source>Seu usuário não pode usar %1.</source>
        <translation>Your user cannot use %1.</translation>
    </message>
    <message>
        <source>graus decimais</source>
        <translation>decimal degrees</translation>
    </message>
    <message>
        <source>graus e minutos</source>
        <translation>degrees and minutes</translation>
    </message>
    <message>
        <source>graus, minutos e segundos</source>
        <translation>degrees, minutes and seconds</translation>
    </message>
    <message>
        <source>forma do APRS</source>
        <translation>APRS form</translation>
    </message>
    <message>
        <source>%1: vazio.</source>
        <translation>%1: empty.</translation>
    </message>
    <message>
        <source>%1: não entendi; escreva como -23.5505, -23,5505, 23°33&apos;01.8&quot;S ou 2333.03S.</source>
        <translation>%1: not understood; write it like -23.5505, -23,5505, 23°33&apos;01.8&quot;S or 2333.03S.</translation>
    </message>
    <message>
        <source>%1: a letra do hemisfério não é deste campo (N ou S na latitude, E ou W na longitude).</source>
        <translation>%1: the hemisphere letter is not this field&apos;s (N or S in the latitude, E or W in the longitude).</translation>
    </message>
    <message>
        <source>%1: use o sinal &quot;-&quot; ou a letra do hemisfério, não os dois.</source>
        <translation>%1: use the &quot;-&quot; sign or the hemisphere letter, not both.</translation>
    </message>
    <message>
        <source>%1: minutos e segundos vão de 0 a 59.</source>
        <translation>%1: minutes and seconds go from 0 to 59.</translation>
    </message>
    <message>
        <source>%1: %2 está fora da faixa; deve ser de -%3 a %3.</source>
        <translation>%1: %2 is out of range; it must be from -%3 to %3.</translation>
    </message>
    <message>
        <source>%1: N0CALL é o indicativo de toda placa nova; coloque o seu antes de ir ao ar.</source>
        <translation>%1: N0CALL is the callsign of every new board; put in yours before going on the air.</translation>
    </message>
    <message>
        <source>%1: um beacon a cada %2 s congestiona o canal de todos; use %3 s ou mais, ou o SmartBeacon.</source>
        <translation>%1: a beacon every %2 s crowds everyone&apos;s channel; use %3 s or more, or SmartBeacon.</translation>
    </message>
    <message>
        <source>%1: uma estação parada enviada a cada %2 s; a cada %3 s (10 minutos) ou mais basta.</source>
        <translation>%1: a station standing still sent every %2 s; every %3 s (10 minutes) or more is enough.</translation>
    </message>
    <message>
        <source>%1: WIDE3-3 repete cada beacon por três saltos em volta, e muitos digipeaters o recusam; WIDE1-1 ou WIDE2-1 basta.</source>
        <translation>%1: WIDE3-3 repeats each beacon three hops around, and many digipeaters refuse it; WIDE1-1 or WIDE2-1 is enough.</translation>
    </message>
    <message>
        <source>%1: WIDE2-2 numa estação que se move repete cada beacon duas vezes numa área grande; WIDE1-1 ou WIDE2-1 basta.</source>
        <translation>%1: WIDE2-2 on a moving station repeats each beacon twice over a wide area; WIDE1-1 or WIDE2-1 is enough.</translation>
    </message>
    <message>
        <source>%1: -%2 diz às outras estações que esta se move (-9 veículo, -7 portátil); uma estação fixa costuma não ter SSID.</source>
        <translation>%1: -%2 tells other stations that this one moves (-9 vehicle, -7 handheld); a fixed station usually has no SSID.</translation>
    </message>
    <message>
        <source>%1: sem SSID é de estação fixa; uma estação que se move costuma usar -9 (veículo) ou -7 (portátil).</source>
        <translation>%1: no SSID means a fixed station; a moving station usually uses -9 (vehicle) or -7 (handheld).</translation>
    </message>
    <message>
        <source>%1: a posição 0, 0 fica no mar, ao largo da África; dê a latitude e a longitude da estação.</source>
        <translation>%1: position 0, 0 is at sea, off Africa; give the station&apos;s latitude and longitude.</translation>
    </message>
    <message>
        <source>%1: PHG (potência, altura, ganho, direção) descreve uma estação fixa; numa estação que se move, ele não diz nada de útil.</source>
        <translation>%1: PHG (power, height, gain, direction) describes a fixed station; on a moving station it says nothing useful.</translation>
    </message>
    <message>
        <source>Ganho:</source>
        <comment>the caption above the gain list</comment>
        <translation>Gain:</translation>
    </message>
</context>
</TS>
