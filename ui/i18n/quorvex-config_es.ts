<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TForm1</name>
    <message>
        <source>3. Gravar Dados no Tracker</source>
        <translation>3. Grabar datos en el tracker</translation>
    </message>
    <message>
        <source>Configuração Quorvex APRS by Halvane</source>
        <translation>Configuración Quorvex APRS by Halvane</translation>
    </message>
    <message>
        <source>A gravação está em andamento: faltam %1 de %2 partes. Fechar agora deixa a placa com a configuração gravada pela metade.
Esperar: o programa fecha sozinho quando a gravação terminar.</source>
        <translation>Hay una grabación en curso: faltan %1 de %2 partes. Cerrar ahora deja la placa con la configuración grabada a medias.
Esperar: el programa se cierra solo cuando termine la grabación.</translation>
    </message>
    <message>
        <source>Fechar mesmo assim</source>
        <translation>Cerrar igualmente</translation>
    </message>
    <message>
        <source>Esperar</source>
        <translation>Esperar</translation>
    </message>
    <message>
        <source>Deus seja louvado! Amém!</source>
        <translation>¡Alabado sea Dios! ¡Amén!</translation>
    </message>
    <message>
        <source> teste </source>
        <translation> prueba </translation>
    </message>
    <message>
        <source>Configurar Placa Quorvex</source>
        <translation>Configurar placa Quorvex</translation>
    </message>
    <message>
        <source>1. Ler Dados do Tracker</source>
        <translation>1. Leer datos del tracker</translation>
    </message>
    <message>
        <source>Gravando dados na placa:</source>
        <translation>Grabando en la placa:</translation>
    </message>
    <message>
        <source>lendo dados...</source>
        <translation>leyendo datos...</translation>
    </message>
    <message>
        <source>2. Configurações:</source>
        <translation>2. Configuración:</translation>
    </message>
    <message>
        <source>segundos</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>ver tabela</source>
        <translation>ver tabla</translation>
    </message>
    <message>
        <source>Se usar com VOX
recomenda-se 500 a 800</source>
        <translation>Con VOX se
recomienda 500 a 800</translation>
    </message>
    <message>
        <source>Dados da Estação (PHG):</source>
        <translation>Datos de estación (PHG):</translation>
    </message>
    <message>
        <source>Antena:</source>
        <translation>Antena:</translation>
    </message>
    <message>
        <source>3 metros</source>
        <translation>3 metros</translation>
    </message>
    <message>
        <source>6 metros</source>
        <translation>6 metros</translation>
    </message>
    <message>
        <source>12 metros</source>
        <translation>12 metros</translation>
    </message>
    <message>
        <source>24 metros</source>
        <translation>24 metros</translation>
    </message>
    <message>
        <source>48 metros</source>
        <translation>48 metros</translation>
    </message>
    <message>
        <source>97 metros</source>
        <translation>97 metros</translation>
    </message>
    <message>
        <source>195 metros</source>
        <translation>195 metros</translation>
    </message>
    <message>
        <source>ATIVAR TELEMETRIA DE TENSÃO, TEMPERATURA E UMIDADE</source>
        <translation>ACTIVAR TELEMETRÍA DE TENSIÓN, TEMPERATURA Y HUMEDAD</translation>
    </message>
    <message>
        <source>Placas v2.0 ou mais</source>
        <translation>Placas v2.0 o más</translation>
    </message>
    <message>
        <source>verificar atualizações</source>
        <translation>buscar actualizaciones</translation>
    </message>
    <message>
        <source>Gerar String de Configuração</source>
        <translation>Generar cadena de configuración</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Progresso da gravação</source>
        <translation>Progreso de la grabación</translation>
    </message>
    <message>
        <source>Procura a porta serial da placa e lê a configuração gravada nela.</source>
        <translation>Busca el puerto serie de la placa y lee la configuración grabada en ella.</translation>
    </message>
    <message>
        <source>Grava na placa as configurações mostradas na janela.</source>
        <translation>Graba en la placa las configuraciones mostradas en la ventana.</translation>
    </message>
    <message>
        <source>Abre a página do fabricante no navegador.</source>
        <translation>Abre la página del fabricante en el navegador.</translation>
    </message>
    <message>
        <source>Abrir arquivo…</source>
        <translation>Abrir archivo…</translation>
    </message>
    <message>
        <source>Salvar arquivo…</source>
        <translation>Guardar archivo…</translation>
    </message>
    <message>
        <source>Abre um arquivo de configurações (.json), salvo por este programa ou pelo quorvex-cli, e mostra as configurações dele na janela (Ctrl+O); as cópias guardadas antes de cada gravação estão em &quot;Cópias anteriores…&quot; (Ctrl+H, ou o botão direito na janela). Nada é enviado ao tracker antes de você gravar.</source>
        <translation>Abre un archivo de configuraciones (.json), guardado por este programa o por quorvex-cli, y muestra sus configuraciones en la ventana (Ctrl+O); las copias guardadas antes de cada grabación están en &quot;Copias anteriores…&quot; (Ctrl+H, o el botón derecho en la ventana). Nada se envía al tracker antes de que usted grabe.</translation>
    </message>
    <message>
        <source>Salva as configurações mostradas na janela num arquivo (.json), que depois pode ser aberto aqui ou restaurado com o quorvex-cli (Ctrl+S).</source>
        <translation>Guarda las configuraciones mostradas en la ventana en un archivo (.json), que luego se puede abrir aquí o restaurar con quorvex-cli (Ctrl+S).</translation>
    </message>
    <message>
        <source>Cópias anteriores…</source>
        <translation>Copias anteriores…</translation>
    </message>
    <message>
        <source>Símbolo escolhido</source>
        <translation>Símbolo elegido</translation>
    </message>
    <message>
        <source>O símbolo da tabela e do caractere escolhidos, como aparece na tabela de símbolos.</source>
        <translation>El símbolo de la tabla y del carácter elegidos, como aparece en la tabla de símbolos.</translation>
    </message>
    <message>
        <source>Espere a gravação terminar para abrir um arquivo.</source>
        <translation>Espere a que termine la grabación para abrir un archivo.</translation>
    </message>
    <message>
        <source>....... GRAVANDO DADOS NO TRACKER .......</source>
        <translation>....... GRABANDO DATOS EN EL TRACKER .......</translation>
    </message>
    <message>
        <source>sem resposta do tracker</source>
        <translation>sin respuesta del tracker</translation>
    </message>
    <message>
        <source>verificando a gravação...</source>
        <translation>verificando la grabación...</translation>
    </message>
    <message>
        <source>Lendo dados da placa.</source>
        <translation>Leyendo datos de la placa.</translation>
    </message>
    <message>
        <source>Sem resposta do tracker.</source>
        <translation>Sin respuesta del tracker.</translation>
    </message>
    <message>
        <source>A conexão com a placa foi perdida.</source>
        <translation>Se perdió la conexión con la placa.</translation>
    </message>
    <message>
        <source>Lendo Quorvex em </source>
        <translation>Leyendo Quorvex en </translation>
    </message>
    <message>
        <source>Não foi detectada comunicação com a placa controladora.
Cheque as conexões, veja se a placa está ligada e se os drivers estão devidamente instalados!</source>
        <translation>No se detectó comunicación con la placa controladora.
¡Revise las conexiones, vea si la placa está encendida y si los controladores están bien instalados!</translation>
    </message>
    <message>
        <source>Tracker em: </source>
        <translation>Tracker en: </translation>
    </message>
    <message>
        <source>Parte %1 de %2 enviada.</source>
        <translation>Parte %1 de %2 enviada.</translation>
    </message>
    <message>
        <source>Erro ao tentar conectar-se com a porta serial !</source>
        <translation>Error al intentar conectarse con el puerto serie !</translation>
    </message>
    <message>
        <source>Erro ao tentar conectar-se com a porta serial!</source>
        <translation>¡Error al intentar conectarse con el puerto serie!</translation>
    </message>
    <message>
        <source>Leitura concluída. </source>
        <translation>Lectura terminada. </translation>
    </message>
    <message>
        <source>
Corrija o campo e grave novamente.</source>
        <translation>
Corrija el campo y grabe de nuevo.</translation>
    </message>
    <message>
        <source>Faça a leitura dos dados do tracker primeiro!</source>
        <translation>¡Lea primero los datos del tracker!</translation>
    </message>
    <message>
        <source>Tabela de ícones inválida!</source>
        <translation>¡Tabla de símbolos no válida!</translation>
    </message>
    <message>
        <source>As configurações na janela são de %1 (%2), outra placa; a placa lida é %3.
Gravar nesta placa as configurações da outra?</source>
        <translation>Las configuraciones de la ventana son de %1 (%2), otra placa; la placa leída es %3.
¿Grabar en esta placa las configuraciones de la otra?</translation>
    </message>
    <message>
        <source>uma cópia guardada</source>
        <translation>una copia guardada</translation>
    </message>
    <message>
        <source>um arquivo</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>Gravando dados na placa.</source>
        <translation>Grabando datos en la placa.</translation>
    </message>
    <message>
        <source>Todas as partes foram enviadas. Verificando o que a placa guardou.</source>
        <translation>Se enviaron todas las partes. Verificando lo que guardó la placa.</translation>
    </message>
    <message>
        <source>
As configurações anteriores estão guardadas em %1</source>
        <translation>
Las configuraciones anteriores están guardadas en %1</translation>
    </message>
    <message>
        <source>Configurações enviadas ao tracker!
Desligue-o e religue-o para as novas configurações!
Verificado: a placa guarda o que foi enviado.</source>
        <translation>¡Configuraciones enviadas al tracker!
¡Apáguelo y vuelva a encenderlo para las nuevas configuraciones!
Verificado: la placa guarda lo que se envió.</translation>
    </message>
    <message>
        <source>A verificação falhou: a placa devolveu outros valores do que os enviados em: %1.
Os campos marcados mostram o que ainda difere; confira-os e grave novamente.</source>
        <translation>La verificación falló: la placa devolvió otros valores que los enviados en: %1.
Los campos marcados muestran lo que aún difiere; revíselos y grabe de nuevo.</translation>
    </message>
    <message>
        <source>As seis partes foram enviadas, mas a placa não respondeu à leitura de volta: não foi possível verificar a gravação.
Faça a leitura dos dados para conferir o que a placa guarda.</source>
        <translation>Se enviaron las seis partes, pero la placa no respondió a la lectura de vuelta: no se pudo verificar la grabación.
Lea los datos para comprobar lo que guarda la placa.</translation>
    </message>
    <message>
        <source>A configuração não foi gravada por completo no tracker: a comunicação com a placa falhou.
Reconecte a placa, faça a leitura dos dados e grave novamente.</source>
        <translation>La configuración no se grabó por completo en el tracker: falló la comunicación con la placa.
Vuelva a conectar la placa, lea los datos y grabe de nuevo.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Tabela de Ícones - Halvane</source>
        <translation>Tabla de símbolos - Halvane</translation>
    </message>
    <message>
        <source>Tabela de símbolos APRS</source>
        <translation>Tabla de símbolos APRS</translation>
    </message>
    <message>
        <source>Os símbolos das tabelas primária (&quot;/&quot;) e alternativa (&quot;\&quot;), com o caractere de cada um.</source>
        <translation>Los símbolos de las tablas primaria (&quot;/&quot;) y alternativa (&quot;\&quot;), con el carácter de cada uno.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Portas</source>
        <translation>Puertos</translation>
    </message>
    <message>
        <source>Selecione a Porta Serial:</source>
        <translation>Seleccione el puerto serie:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Selecione a Porta Serial</source>
        <translation>Seleccione el puerto serie</translation>
    </message>
</context>
<context>
    <name>changemarks</name>
    <message>
        <source>Alterações</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Alterações: </source>
        <translation>Cambios: </translation>
    </message>
    <message>
        <source>Nenhuma alteração desde a gravação</source>
        <translation>Ningún cambio desde la grabación</translation>
    </message>
    <message>
        <source>Nenhuma alteração desde a leitura</source>
        <translation>Ningún cambio desde la lectura</translation>
    </message>
    <message>
        <source>%1 de %2, outra placa</source>
        <translation>%1 de %2, otra placa</translation>
    </message>
    <message>
        <source>cópia</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>arquivo</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>a linha guardada vai inteira para a placa</source>
        <translation>la línea guardada va entera a la placa</translation>
    </message>
    <message>
        <source>não lidos, voltam como vieram: </source>
        <translation>no leídos, vuelven como vinieron: </translation>
    </message>
    <message>
        <source> (não lido)</source>
        <translation> (no leído)</translation>
    </message>
    <message>
        <source>ligado</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>desligado</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>código %1</source>
        <translation>código %1</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Alterado desde a leitura.</source>
        <translation>Cambiado desde la lectura.</translation>
    </message>
</context>
<context>
    <name>copiesdialog</name>
    <message>
        <source>não foi possível ler a cópia</source>
        <translation>no se pudo leer la copia</translation>
    </message>
    <message>
        <source>a linha do tracker, que não se decodifica em configurações</source>
        <translation>la línea del tracker, que no se decodifica en configuraciones</translation>
    </message>
    <message>
        <source>nenhuma: é o que a janela mostra</source>
        <translation>ninguna: es lo que muestra la ventana</translation>
    </message>
    <message>
        <source>Cópias anteriores</source>
        <translation>Copias anteriores</translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Indicativo</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>Diferenças da janela</source>
        <translation>Diferencias con la ventana</translation>
    </message>
    <message>
        <source>As configurações de cada tracker antes de cada gravação, da mais nova à mais antiga, e os campos em que cada uma difere da janela agora. Abrir (ou Enter, ou um clique duplo) coloca a escolhida na janela, como abrir o arquivo dela; nada é enviado ao tracker antes de gravar.</source>
        <translation>Las configuraciones de cada tracker antes de cada grabación, de la más nueva a la más antigua, y los campos en que cada una difiere de la ventana ahora. Abrir (o Enter, o un doble clic) pone la elegida en la ventana, como abrir su archivo; nada se envía al tracker antes de grabar.</translation>
    </message>
    <message>
        <source>1 cópia em %1.</source>
        <translation>1 copia en %1.</translation>
    </message>
    <message>
        <source>%1 cópias em %2, da mais nova à mais antiga.</source>
        <translation>%1 copias en %2, de la más nueva a la más antigua.</translation>
    </message>
    <message>
        <source> Só as mais novas estão na lista.</source>
        <translation> Solo las más nuevas están en la lista.</translation>
    </message>
    <message>
        <source>Nenhuma cópia guardada ainda: uma é feita antes de cada gravação, em %1.</source>
        <translation>Ninguna copia guardada todavía: se hace una antes de cada grabación, en %1.</translation>
    </message>
    <message>
        <source>Não foi possível ler a pasta %1: %2</source>
        <translation>No se pudo leer la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Coloca na janela as configurações da cópia escolhida.</source>
        <translation>Pone en la ventana las configuraciones de la copia elegida.</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>firsthour</name>
    <message>
        <source>Ver no mapa</source>
        <translation>Ver en el mapa</translation>
    </message>
    <message>
        <source>Abre a posição fixa no OpenStreetMap, no navegador.</source>
        <translation>Abre la posición fija en OpenStreetMap, en el navegador.</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Conselhos</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Conselho</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Conselhos: </source>
        <translation>Consejos: </translation>
    </message>
    <message>
        <source>Entendido (%1): %2</source>
        <translation>Entendido (%1): %2</translation>
    </message>
    <message>
        <source>Conselhos da rede APRS (nenhum deles impede a gravação):
</source>
        <translation>Consejos de la red APRS (ninguno impide la grabación):
</translation>
    </message>
</context>
<context>
    <name>formsettings</name>
    <message>
        <source>código %1</source>
        <translation>código %1</translation>
    </message>
</context>
<context>
    <name>mainwindowlayout</name>
    <message>
        <source>Com o SmartBeacon, o rastreador ajusta as transmissões da posição ao movimento: mais frequentes em velocidade e nas curvas, raras quando parado. Desmarque para transmitir no intervalo fixo.</source>
        <translation>Con SmartBeacon, el rastreador ajusta las transmisiones de la posición al movimiento: más frecuentes con velocidad y en las curvas, raras cuando está parado. Desmárquelo para transmitir en el intervalo fijo.</translation>
    </message>
    <message>
        <source>Indicativo de chamada da estação, até 6 caracteres, sem o SSID.</source>
        <translation>Indicativo de llamada de la estación, hasta 6 caracteres, sin el SSID.</translation>
    </message>
    <message>
        <source>Número de 0 a 15 que distingue as estações de um mesmo indicativo. Costuma-se usar 9 para a estação móvel principal e 12 para rastreadores que só transmitem.</source>
        <translation>Número de 0 a 15 que distingue las estaciones de un mismo indicativo. Se suele usar 9 para la estación móvil principal y 12 para rastreadores que solo transmiten.</translation>
    </message>
    <message>
        <source>Caminho de repetição do pacote: em WIDEn-N, N é o número de saltos pedidos (WIDE2-2, dois; WIDE3-3, três). WIDE1-1 é repetido por qualquer digipeater, inclusive os de preenchimento; WIDE2-1, só pelos de grande área.</source>
        <translation>Camino de repetición del paquete: en WIDEn-N, N es el número de saltos pedidos (WIDE2-2, dos; WIDE3-3, tres). WIDE1-1 lo repite cualquier digipeater, incluidos los de relleno; WIDE2-1, solo los de área amplia.</translation>
    </message>
    <message>
        <source>Tempo entre duas transmissões da posição, em segundos (20 a 999). Só vale com o SmartBeacon desmarcado.</source>
        <translation>Tiempo entre dos transmisiones de la posición, en segundos (20 a 999). Solo vale con SmartBeacon desmarcado.</translation>
    </message>
    <message>
        <source>QTH é o local da estação. Marcado, o rastreador transmite como posição a latitude e a longitude digitadas abaixo; só pode ser marcado com o SmartBeacon desmarcado.</source>
        <translation>QTH es el lugar de la estación. Marcado, el rastreador transmite como posición la latitud y la longitud escritas abajo; solo se puede marcar con SmartBeacon desmarcado.</translation>
    </message>
    <message>
        <source>Texto livre transmitido junto com a posição: até 50 caracteres e 96 bytes (letras acentuadas ocupam dois bytes).</source>
        <translation>Texto libre transmitido junto con la posición: hasta 50 caracteres y 96 bytes (las letras acentuadas ocupan dos bytes).</translation>
    </message>
    <message>
        <source>Latitude do QTH fixo em graus decimais, com ponto. Negativa ao sul do equador, como -23.558.</source>
        <translation>Latitud del QTH fijo en grados decimales, con punto. Negativa al sur del ecuador, como -23.558.</translation>
    </message>
    <message>
        <source>Longitude do QTH fixo em graus decimais, com ponto. Negativa a oeste de Greenwich, como -51.054.</source>
        <translation>Longitud del QTH fijo en grados decimales, con punto. Negativa al oeste de Greenwich, como -51.054.</translation>
    </message>
    <message>
        <source>Tabela de símbolos APRS: &quot;/&quot; é a primária e &quot;\&quot; a alternativa. O botão &quot;ver tabela&quot; mostra as duas.</source>
        <translation>Tabla de símbolos APRS: &quot;/&quot; es la primaria y &quot;\&quot; la alternativa. El botón &quot;ver tabla&quot; muestra las dos.</translation>
    </message>
    <message>
        <source>Caractere que escolhe o símbolo na tabela, como &quot;&gt;&quot; para carro ou &quot;[&quot; para pessoa na primária. O botão &quot;ver tabela&quot; mostra todos os símbolos.</source>
        <translation>Carácter que elige el símbolo en la tabla, como &quot;&gt;&quot; para auto o &quot;[&quot; para persona en la primaria. El botón &quot;ver tabla&quot; muestra todos los símbolos.</translation>
    </message>
    <message>
        <source>Mostra os símbolos APRS das tabelas primária (&quot;/&quot;) e alternativa (&quot;\&quot;), com o caractere de cada um.</source>
        <translation>Muestra los símbolos APRS de las tablas primaria (&quot;/&quot;) y alternativa (&quot;\&quot;), con el carácter de cada uno.</translation>
    </message>
    <message>
        <source>Duração do sinal de abertura transmitido antes dos dados (preâmbulo AFSK). Um rádio acionado por VOX demora a entrar em transmissão e perderia o início do pacote: por isso pede valores maiores, de 500 a 800.</source>
        <translation>Duración de la señal de apertura transmitida antes de los datos (preámbulo AFSK). Una radio activada por VOX tarda en entrar en transmisión y perdería el inicio del paquete: por eso pide valores mayores, de 500 a 800.</translation>
    </message>
    <message>
        <source>Potência do transmissor em watts, como o APRS a anuncia no PHG. Com a altura e o ganho, dá o alcance estimado da estação no mapa.</source>
        <translation>Potencia del transmisor en vatios, como la anuncia APRS en el PHG. Con la altura y la ganancia, da el alcance estimado de la estación en el mapa.</translation>
    </message>
    <message>
        <source>Direção de maior ganho da antena; &quot;Omnidir&quot; para antena omnidirecional. No mapa, desloca o círculo de alcance para esse lado.</source>
        <translation>Dirección de mayor ganancia de la antena; &quot;Omnidir&quot; para antena omnidireccional. En el mapa, desplaza el círculo de alcance hacia ese lado.</translation>
    </message>
    <message>
        <source>Ganho da antena em dB, em relação à antena isotrópica (dBi).</source>
        <translation>Ganancia de la antena en dB, respecto de la antena isotrópica (dBi).</translation>
    </message>
    <message>
        <source>Altura da antena acima do terreno médio ao redor, não acima do solo nem do nível do mar. Cada opção dobra a anterior, como no PHG do APRS.</source>
        <translation>Altura de la antena sobre el terreno medio alrededor, no sobre el suelo ni el nivel del mar. Cada opción duplica la anterior, como en el PHG de APRS.</translation>
    </message>
    <message>
        <source>Faz o rastreador transmitir também a tensão, a temperatura e a umidade medidas na placa, como telemetria.</source>
        <translation>Hace que el rastreador transmita también la tensión, la temperatura y la humedad medidas en la placa, como telemetría.</translation>
    </message>
</context>
<context>
    <name>settingsfiles</name>
    <message>
        <source>Abrir arquivo de configurações</source>
        <translation>Abrir archivo de configuraciones</translation>
    </message>
    <message>
        <source>Arquivos de configurações (*.json);;Todos os arquivos (*)</source>
        <translation>Archivos de configuraciones (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Salvar arquivo de configurações</source>
        <translation>Guardar archivo de configuraciones</translation>
    </message>
    <message>
        <source>Arquivos de configurações (*.json)</source>
        <translation>Archivos de configuraciones (*.json)</translation>
    </message>
    <message>
        <source>Espere a gravação terminar para abrir um arquivo.</source>
        <translation>Espere a que termine la grabación para abrir un archivo.</translation>
    </message>
    <message>
        <source>O arquivo %1 não foi aberto: %2
A janela continua como estava.</source>
        <translation>El archivo %1 no se abrió: %2
La ventana sigue como estaba.</translation>
    </message>
    <message>
        <source>O tracker foi lido. Colocar na janela as configurações do arquivo %1, aberto antes da leitura, no lugar das lidas do tracker?
Sim: a janela mostra as do arquivo. Não: ficam as do tracker.</source>
        <translation>Se leyó el tracker. ¿Poner en la ventana las configuraciones del archivo %1, abierto antes de la lectura, en lugar de las leídas del tracker?
Sí: la ventana muestra las del archivo. No: quedan las del tracker.</translation>
    </message>
    <message>
        <source>não foi possível gravar em %1: %2</source>
        <translation>no se pudo grabar en %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível guardar uma cópia das configurações atuais do tracker antes da gravação (%1).
Sem ela não haverá como voltar às configurações de agora. Gravar assim mesmo?</source>
        <translation>No se pudo guardar una copia de las configuraciones actuales del tracker antes de la grabación (%1).
Sin ella no habrá forma de volver a las configuraciones de ahora. ¿Grabar de todos modos?</translation>
    </message>
    <message>
        <source>Já existe um arquivo chamado %1. Substituí-lo pelas configurações da janela?</source>
        <translation>Ya existe un archivo llamado %1. ¿Reemplazarlo por las configuraciones de la ventana?</translation>
    </message>
    <message>
        <source>O arquivo %1 não foi salvo: %2</source>
        <translation>El archivo %1 no se guardó: %2</translation>
    </message>
    <message>
        <source>O arquivo %1 não foi salvo: esse nome é um link simbólico para um arquivo que não existe. Escolha outro nome, ou apague o link.</source>
        <translation>El archivo %1 no se guardó: ese nombre es un enlace simbólico a un archivo que no existe. Elija otro nombre, o borre el enlace.</translation>
    </message>
    <message>
        <source>outro arquivo com esse nome apareceu enquanto este era gravado.</source>
        <translation>otro archivo con ese nombre apareció mientras se grababa este.</translation>
    </message>
    <message>
        <source>O arquivo %1 não foi salvo: %2
Um arquivo que já existia com esse nome continua como estava.</source>
        <translation>El archivo %1 no se guardó: %2
Un archivo que ya existía con ese nombre sigue como estaba.</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>quorvex-config: --language aceita pt, en ou es, não &quot;%1&quot;.</source>
        <translation>quorvex-config: --language acepta pt, en o es, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>quorvex-config: opção desconhecida: %1</source>
        <translation>quorvex-config: opción desconocida: %1</translation>
    </message>
    <message>
        <source>quorvex-config: a janela abre um arquivo de cada vez; foram dados %1 (%2).</source>
        <translation>quorvex-config: la ventana abre un archivo a la vez; se dieron %1 (%2).</translation>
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
        <translation>Uso: quorvex-config [ARCHIVO]
Lee y graba las configuraciones de una placa rastreadora APRS Quorvex por el puerto serie, en una ventana.
ARCHIVO, un archivo de configuraciones (.quorvex.json, guardado por la ventana o por quorvex-cli), se
abre cuando aparece la ventana.

  --language pt|en|es  el idioma de la ventana: portugués de Brasil, inglés o español (sin esta
                       opción, el del sistema; portugués para cualquier otro)
  --help     muestra este texto y termina
  --version  muestra la versión y termina
  --         lo que sigue es el nombre del archivo, aunque empiece con &quot;-&quot;
</translation>
    </message>
    <message>
        <source>Veja quorvex-config --help.</source>
        <translation>Vea quorvex-config --help.</translation>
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
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>Pulse OK para ignorar el error y arriesgar la corrupción de datos.</translation>
    </message>
    <message>
        <source>Press Abort to kill the program.</source>
        <translation>Pulse Abortar para terminar el programa.</translation>
    </message>
</context>
<context>
    <name>words</name>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>no hay espacio libre en el disco</translation>
    </message>
    <message>
        <source>o disco só pode ser lido (sistema de arquivos somente leitura)</source>
        <translation>el disco solo se puede leer (sistema de archivos de solo lectura)</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>operação não permitida</source>
        <translation>operación no permitida</translation>
    </message>
    <message>
        <source>o arquivo ou a pasta não existe</source>
        <translation>el archivo o la carpeta no existe</translation>
    </message>
    <message>
        <source>links simbólicos demais no caminho (talvez um link que leva a si mesmo)</source>
        <translation>demasiados enlaces simbólicos en la ruta (quizá un enlace que lleva a sí mismo)</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>o arquivo já existe</source>
        <translation>el archivo ya existe</translation>
    </message>
    <message>
        <source>o nome do arquivo é longo demais</source>
        <translation>el nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>a cota de disco do usuário acabou</source>
        <translation>se acabó la cuota de disco del usuario</translation>
    </message>
    <message>
        <source>o arquivo ficaria grande demais</source>
        <translation>el archivo quedaría demasiado grande</translation>
    </message>
    <message>
        <source>erro de leitura ou gravação no dispositivo</source>
        <translation>error de lectura o escritura en el dispositivo</translation>
    </message>
    <message>
        <source>arquivos abertos demais</source>
        <translation>demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>arquivos abertos demais no sistema</source>
        <translation>demasiados archivos abiertos en el sistema</translation>
    </message>
    <message>
        <source>o dispositivo está ocupado</source>
        <translation>el dispositivo está ocupado</translation>
    </message>
    <message>
        <source>o arquivo está em uso</source>
        <translation>el archivo está en uso</translation>
    </message>
    <message>
        <source>o dispositivo não existe</source>
        <translation>el dispositivo no existe</translation>
    </message>
    <message>
        <source>recurso temporariamente indisponível</source>
        <translation>recurso temporalmente no disponible</translation>
    </message>
    <message>
        <source>memória insuficiente</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>não é possível ligar arquivos de discos diferentes</source>
        <translation>no se pueden enlazar archivos de discos diferentes</translation>
    </message>
    <message>
        <source>argumento inválido</source>
        <translation>argumento no válido</translation>
    </message>
    <message>
        <source>um objeto sem a chave que o fecha</source>
        <translation>un objeto sin la llave que lo cierra</translation>
    </message>
    <message>
        <source>falta &quot;:&quot; depois de um nome</source>
        <translation>falta &quot;:&quot; después de un nombre</translation>
    </message>
    <message>
        <source>uma lista sem o colchete que a fecha</source>
        <translation>una lista sin el corchete que la cierra</translation>
    </message>
    <message>
        <source>falta &quot;,&quot; entre dois valores</source>
        <translation>falta &quot;,&quot; entre dos valores</translation>
    </message>
    <message>
        <source>um valor que não é JSON</source>
        <translation>un valor que no es JSON</translation>
    </message>
    <message>
        <source>o texto acaba no meio de um número</source>
        <translation>el texto termina en medio de un número</translation>
    </message>
    <message>
        <source>um número inválido</source>
        <translation>un número no válido</translation>
    </message>
    <message>
        <source>um escape inválido</source>
        <translation>un escape no válido</translation>
    </message>
    <message>
        <source>o texto não é UTF-8</source>
        <translation>el texto no es UTF-8</translation>
    </message>
    <message>
        <source>um texto sem as aspas que o fecham</source>
        <translation>un texto sin las comillas que lo cierran</translation>
    </message>
    <message>
        <source>falta um objeto</source>
        <translation>falta un objeto</translation>
    </message>
    <message>
        <source>objetos dentro de objetos demais</source>
        <translation>demasiados objetos dentro de objetos</translation>
    </message>
    <message>
        <source>o documento é grande demais</source>
        <translation>el documento es demasiado grande</translation>
    </message>
    <message>
        <source>sobra texto depois do fim</source>
        <translation>sobra texto después del final</translation>
    </message>
    <message>
        <source>erro %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>a entrada padrão</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <source>Indicativo</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Comentário da Estação</source>
        <translation>Comentario de la estación</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Direção</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Ganho</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Altura da Antena</source>
        <translation>Altura de la antena</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Símbolo</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Wide Path</source>
        <translation>Wide Path</translation>
    </message>
    <message>
        <source>SmartBeacon de Posição</source>
        <translation>SmartBeacon de posición</translation>
    </message>
    <message>
        <source>Intervalo Fixo do beacon</source>
        <translation>Intervalo fijo de baliza</translation>
    </message>
    <message>
        <source>QTH Fixo</source>
        <translation>QTH fijo</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>AFSK Preamble</source>
        <translation>Preámbulo AFSK</translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Digipeater</source>
        <translation>Digipeater</translation>
    </message>
    <message>
        <source>indicativo</source>
        <translation>indicativo</translation>
    </message>
    <message>
        <source>comentário</source>
        <translation>comentario</translation>
    </message>
    <message>
        <source>potência</source>
        <translation>potencia</translation>
    </message>
    <message>
        <source>direção</source>
        <translation>dirección</translation>
    </message>
    <message>
        <source>ganho</source>
        <translation>ganancia</translation>
    </message>
    <message>
        <source>altura da antena</source>
        <translation>altura de la antena</translation>
    </message>
    <message>
        <source>tabela</source>
        <translation>tabla</translation>
    </message>
    <message>
        <source>símbolo</source>
        <translation>símbolo</translation>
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
        <translation>intervalo</translation>
    </message>
    <message>
        <source>QTH fixo</source>
        <translation>QTH fijo</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>latitud</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitud</translation>
    </message>
    <message>
        <source>preâmbulo</source>
        <translation>preámbulo</translation>
    </message>
    <message>
        <source>telemetria</source>
        <translation>telemetría</translation>
    </message>
    <message>
        <source>digipeater</source>
        <translation>digipeater</translation>
    </message>
    <message>
        <source>%1 está fora da faixa; deve ser de %2 a %3.</source>
        <translation>%1 está fuera de rango; debe ser de %2 a %3.</translation>
    </message>
    <message>
        <source>tem %1 bytes e cabem no máximo %2 na configuração da placa (letras acentuadas ocupam mais de um byte).</source>
        <translation>tiene %1 bytes y caben como máximo %2 en la configuración de la placa (las letras acentuadas ocupan más de un byte).</translation>
    </message>
    <message>
        <source>deve ser &quot;/&quot; ou &quot;\&quot;, não %1.</source>
        <translation>debe ser &quot;/&quot; o &quot;\&quot;, no %1.</translation>
    </message>
    <message>
        <source>tem um caractere de controle (quebra de linha, tabulação ou semelhante), que a linha da placa não comporta.</source>
        <translation>tiene un carácter de control (salto de línea, tabulación o similar), que la línea de la placa no admite.</translation>
    </message>
    <message>
        <source>não pode ficar vazio.</source>
        <translation>no puede quedar vacío.</translation>
    </message>
    <message>
        <source>%1 precisa começar com uma letra ou um algarismo.</source>
        <translation>%1 debe empezar con una letra o una cifra.</translation>
    </message>
    <message>
        <source>%1 só pode ter letras de A a Z e algarismos, como PY2ABC.</source>
        <translation>%1 solo puede tener letras de la A a la Z y cifras, como PY2ABC.</translation>
    </message>
    <message>
        <source>%1 precisa ser um número decimal com ponto, como -23.558, sem espaços.</source>
        <translation>%1 debe ser un número decimal con punto, como -23.558, sin espacios.</translation>
    </message>
    <message>
        <source>o arquivo está vazio; não é um arquivo de configurações.</source>
        <translation>el archivo está vacío; no es un archivo de configuraciones.</translation>
    </message>
    <message>
        <source>não é um arquivo de configurações (JSON inválido no byte %1: %2).</source>
        <translation>no es un archivo de configuraciones (JSON no válido en el byte %1: %2).</translation>
    </message>
    <message>
        <source>não é um arquivo de configurações (o texto não é UTF-8).</source>
        <translation>no es un archivo de configuraciones (el texto no es UTF-8).</translation>
    </message>
    <message>
        <source>não é um arquivo de configurações (não contém um objeto JSON).</source>
        <translation>no es un archivo de configuraciones (no contiene un objeto JSON).</translation>
    </message>
    <message>
        <source>%1: dada mais de uma vez; uma chave só pode aparecer uma vez no seu objeto</source>
        <translation>%1: dada más de una vez; una clave solo puede aparecer una vez en su objeto</translation>
    </message>
    <message>
        <source>%1: chave desconhecida</source>
        <translation>%1: clave desconocida</translation>
    </message>
    <message>
        <source>%1: ausente</source>
        <translation>%1: ausente</translation>
    </message>
    <message>
        <source>%1: tem metade de um par substituto UTF-16 (um escape \u de D800 a DFFF sem a outra metade), que não é caractere</source>
        <translation>%1: tiene la mitad de un par sustituto UTF-16 (un escape \u de D800 a DFFF sin la otra mitad), que no es un carácter</translation>
    </message>
    <message>
        <source>%1: deve ser um texto ou {&quot;hex&quot;: &quot;...&quot;} com um número par de dígitos hexadecimais</source>
        <translation>%1: debe ser un texto o {&quot;hex&quot;: &quot;...&quot;} con un número par de dígitos hexadecimales</translation>
    </message>
    <message>
        <source>%1: deve ser um número inteiro</source>
        <translation>%1: debe ser un número entero</translation>
    </message>
    <message>
        <source>%1: %2 está fora da faixa; deve ser de %3 a %4.</source>
        <translation>%1: %2 está fuera de rango; debe ser de %3 a %4.</translation>
    </message>
    <message>
        <source>%1: deve ser true ou false</source>
        <translation>%1: debe ser true o false</translation>
    </message>
    <message>
        <source>%1: deve ser &quot;%2&quot;</source>
        <translation>%1: debe ser &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: só a versão %2 é conhecida</source>
        <translation>%1: solo se conoce la versión %2</translation>
    </message>
    <message>
        <source>%1: deve ser um texto de dígitos hexadecimais</source>
        <translation>%1: debe ser un texto de dígitos hexadecimales</translation>
    </message>
    <message>
        <source>%1: não pode estar vazio num arquivo sem settings</source>
        <translation>%1: no puede estar vacío en un archivo sin settings</translation>
    </message>
    <message>
        <source>%1: deve ser um objeto</source>
        <translation>%1: debe ser un objeto</translation>
    </message>
    <message>
        <source>%1: ausente; o arquivo guarda só a linha que um tracker enviou, e essa linha não se decodifica em configurações</source>
        <translation>%1: ausente; el archivo guarda solo la línea que envió un tracker, y esa línea no se decodifica en configuraciones</translation>
    </message>
    <message>
        <source>%1: %2 bytes; a linha de um tracker tem pelo menos %3, então esta não pode ser devolvida</source>
        <translation>%1: %2 bytes; la línea de un tracker tiene al menos %3, así que esta no se puede devolver</translation>
    </message>
    <message>
        <source>Não foi possível ler %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>No se pudo grabar %1: %2</translation>
    </message>
    <message>
        <source>%1 não é um arquivo comum.</source>
        <translation>%1 no es un archivo común.</translation>
    </message>
    <message>
        <source>%1 não é um arquivo comum; um arquivo de configurações só é gravado num arquivo comum ou num novo.</source>
        <translation>%1 no es un archivo común; un archivo de configuraciones solo se graba en un archivo común o en uno nuevo.</translation>
    </message>
    <message>
        <source>%1 já existe.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>%1 tem mais de %2 KiB: não é um arquivo de configurações.</source>
        <translation>%1 tiene más de %2 KiB: no es un archivo de configuraciones.</translation>
    </message>
    <message>
        <source>não foi possível criar a pasta %1</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>já há cópias demais com o nome deste segundo</source>
        <translation>ya hay demasiadas copias con el nombre de este segundo</translation>
    </message>
    <message>
        <source>
A porta %1 está em uso por outro programa: feche-o e tente de novo.</source>
        <translation>
El puerto %1 está en uso por otro programa: ciérrelo e intente de nuevo.</translation>
    </message>
    <message>
        <source>
Seu usuário não tem permissão para usar %1: peça ao administrador do sistema acesso de leitura e escrita a esse dispositivo.</source>
        <translation>
Su usuario no tiene permiso para usar %1: pida al administrador del sistema acceso de lectura y escritura a ese dispositivo.</translation>
    </message>
    <message>
        <source>
Seu usuário não tem permissão para usar %1: adicione-o ao grupo &quot;%2&quot; (sudo usermod -aG %2 %3) e entre de novo na sessão.</source>
        <translation>
Su usuario no tiene permiso para usar %1: agréguelo al grupo &quot;%2&quot; (sudo usermod -aG %2 %3) e inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>Existe uma nova versão deste software de configuração disponível para download. Acesse o website </source>
        <translation>Hay una nueva versión de este software de configuración disponible para descargar. Visite el sitio web </translation>
    </message>
    <message>
        <source> para baixar a versão mais recente!</source>
        <translation> para descargar la versión más reciente.</translation>
    </message>
    <message>
        <source>Sem updates disponíveis! 73 Halvane!</source>
        <translation>¡No hay actualizaciones disponibles! ¡73 Halvane!</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1</source>
        <translation>No se pudo leer el archivo %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1</source>
        <translation>No se pudo grabar el archivo %1</translation>
    </message>
    <message>
        <source>A biblioteca libcurl não foi encontrada; reinstale o programa</source>
        <translation>No se encontró la biblioteca libcurl; reinstale el programa</translation>
    </message>
    <message>
        <source>A biblioteca libcurl não tem a função </source>
        <translation>La biblioteca libcurl no tiene la función </translation>
    </message>
    <message>
        <source>Nenhum adaptador serial USB está ligado. Confira se o cabo é de dados (um cabo só de carga não dá porta nenhuma), se a placa está alimentada, e tente outra porta USB; desligue e ligue a placa de novo para ver qual porta aparece.</source>
        <translation>No hay ningún adaptador serie USB conectado. Compruebe que el cable sea de datos (un cable solo de carga no da ningún puerto), que la placa esté alimentada, y pruebe otro puerto USB; desconecte y conecte la placa de nuevo para ver qué puerto aparece.</translation>
    </message>
    <message>
        <source>O adaptador %1 (%2) está sem driver (código %3 no Gerenciador de Dispositivos): instale o driver %1 do fabricante do adaptador e ligue a placa de novo.</source>
        <translation>El adaptador %1 (%2) no tiene controlador (código %3 en el Administrador de dispositivos): instale el controlador %1 del fabricante del adaptador y conecte la placa de nuevo.</translation>
    </message>
    <message>
        <source>O adaptador %1 (USB %2) está ligado, mas nenhum driver o assumiu, e por isso não há porta: instale ou carregue o driver dele (sudo modprobe %3) e ligue a placa de novo.</source>
        <translation>El adaptador %1 (USB %2) está conectado, pero ningún controlador lo tomó, y por eso no hay puerto: instale o cargue su controlador (sudo modprobe %3) y conecte la placa de nuevo.</translation>
    </message>
    <message>
        <source>O adaptador %1 (USB %2) está com o driver %3, mas nenhuma porta apareceu: desligue a placa e ligue de novo.</source>
        <translation>El adaptador %1 (USB %2) tiene el controlador %3, pero no apareció ningún puerto: desconecte la placa y conéctela de nuevo.</translation>
    </message>
    <message>
        <source>O adaptador %1 (USB %2) não tem porta porque o brltty (um serviço para displays braille) o tomou: remova o brltty (sudo apt remove brltty) ou desative-o (sudo systemctl mask brltty-udev.service) e ligue a placa de novo.</source>
        <translation>El adaptador %1 (USB %2) no tiene puerto porque brltty (un servicio para pantallas braille) lo tomó: quite brltty (sudo apt remove brltty) o desactívelo (sudo systemctl mask brltty-udev.service) y conecte la placa de nuevo.</translation>
    </message>
    <message>
        <source>O ModemManager está rodando: ele abre cada porta serial nova por um tempo para ver se há um modem, e a porta fica ocupada. Espere meio minuto depois de ligar a placa, ou pare-o (sudo systemctl stop ModemManager).</source>
        <translation>ModemManager está en marcha: abre cada puerto serie nuevo durante un rato para ver si hay un módem, y el puerto queda ocupado. Espere medio minuto después de conectar la placa, o deténgalo (sudo systemctl stop ModemManager).</translation>
    </message>
    <message>
        <source>O adaptador %1 (%2) mostra um problema no Gerenciador de Dispositivos (código %3): desligue a placa e ligue de novo; se o código continuar, reinstale o driver do adaptador.</source>
        <translation>El adaptador %1 (%2) muestra un problema en el Administrador de dispositivos (código %3): desconecte la placa y conéctela de nuevo; si el código sigue, reinstale el controlador del adaptador.</translation>
    </message>
    <message>
        <source>Seu usuário não pode usar %1: inclua-o no grupo &quot;%2&quot; (sudo usermod -aG %2 %3) e entre de novo na sessão.</source>
        <translation>Su usuario no puede usar %1: agréguelo al grupo &quot;%2&quot; (sudo usermod -aG %2 %3) e inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>Seu usuário não pode usar %1.</source>
        <translation>Su usuario no puede usar %1.</translation>
    </message>
    <message>
        <source>graus decimais</source>
        <translation>grados decimales</translation>
    </message>
    <message>
        <source>graus e minutos</source>
        <translation>grados y minutos</translation>
    </message>
    <message>
        <source>graus, minutos e segundos</source>
        <translation>grados, minutos y segundos</translation>
    </message>
    <message>
        <source>forma do APRS</source>
        <translation>forma de APRS</translation>
    </message>
    <message>
        <source>%1: vazio.</source>
        <translation>%1: vacío.</translation>
    </message>
    <message>
        <source>%1: não entendi; escreva como -23.5505, -23,5505, 23°33&apos;01.8&quot;S ou 2333.03S.</source>
        <translation>%1: no se entendió; escriba como -23.5505, -23,5505, 23°33&apos;01.8&quot;S o 2333.03S.</translation>
    </message>
    <message>
        <source>%1: a letra do hemisfério não é deste campo (N ou S na latitude, E ou W na longitude).</source>
        <translation>%1: la letra del hemisferio no es de este campo (N o S en la latitud, E o W en la longitud).</translation>
    </message>
    <message>
        <source>%1: use o sinal &quot;-&quot; ou a letra do hemisfério, não os dois.</source>
        <translation>%1: use el signo &quot;-&quot; o la letra del hemisferio, no los dos.</translation>
    </message>
    <message>
        <source>%1: minutos e segundos vão de 0 a 59.</source>
        <translation>%1: los minutos y segundos van de 0 a 59.</translation>
    </message>
    <message>
        <source>%1: %2 está fora da faixa; deve ser de -%3 a %3.</source>
        <translation>%1: %2 está fuera de rango; debe ser de -%3 a %3.</translation>
    </message>
    <message>
        <source>%1: N0CALL é o indicativo de toda placa nova; coloque o seu antes de ir ao ar.</source>
        <translation>%1: N0CALL es el indicativo de toda placa nueva; ponga el suyo antes de salir al aire.</translation>
    </message>
    <message>
        <source>%1: um beacon a cada %2 s congestiona o canal de todos; use %3 s ou mais, ou o SmartBeacon.</source>
        <translation>%1: una baliza cada %2 s congestiona el canal de todos; use %3 s o más, o SmartBeacon.</translation>
    </message>
    <message>
        <source>%1: uma estação parada enviada a cada %2 s; a cada %3 s (10 minutos) ou mais basta.</source>
        <translation>%1: una estación quieta enviada cada %2 s; cada %3 s (10 minutos) o más basta.</translation>
    </message>
    <message>
        <source>%1: WIDE3-3 repete cada beacon por três saltos em volta, e muitos digipeaters o recusam; WIDE1-1 ou WIDE2-1 basta.</source>
        <translation>%1: WIDE3-3 repite cada baliza por tres saltos alrededor, y muchos digipeaters lo rechazan; WIDE1-1 o WIDE2-1 basta.</translation>
    </message>
    <message>
        <source>%1: WIDE2-2 numa estação que se move repete cada beacon duas vezes numa área grande; WIDE1-1 ou WIDE2-1 basta.</source>
        <translation>%1: WIDE2-2 en una estación que se mueve repite cada baliza dos veces en un área grande; WIDE1-1 o WIDE2-1 basta.</translation>
    </message>
    <message>
        <source>%1: -%2 diz às outras estações que esta se move (-9 veículo, -7 portátil); uma estação fixa costuma não ter SSID.</source>
        <translation>%1: -%2 dice a las otras estaciones que esta se mueve (-9 vehículo, -7 portátil); una estación fija no suele tener SSID.</translation>
    </message>
    <message>
        <source>%1: sem SSID é de estação fixa; uma estação que se move costuma usar -9 (veículo) ou -7 (portátil).</source>
        <translation>%1: sin SSID es de estación fija; una estación que se mueve suele usar -9 (vehículo) o -7 (portátil).</translation>
    </message>
    <message>
        <source>%1: a posição 0, 0 fica no mar, ao largo da África; dê a latitude e a longitude da estação.</source>
        <translation>%1: la posición 0, 0 está en el mar, frente a África; dé la latitud y la longitud de la estación.</translation>
    </message>
    <message>
        <source>%1: PHG (potência, altura, ganho, direção) descreve uma estação fixa; numa estação que se move, ele não diz nada de útil.</source>
        <translation>%1: PHG (potencia, altura, ganancia, dirección) describe una estación fija; en una estación que se mueve, no dice nada útil.</translation>
    </message>
    <message>
        <source>Ganho:</source>
        <comment>the caption above the gain list</comment>
        <translation>Gan.:</translation>
    </message>
</context>
</TS>
