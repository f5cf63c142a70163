<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ko">
<context>
    <name></name>
    <message>
        <source>기본 언어 설정</source>
        <translation type="vanished">Idioma predeterminado</translation>
    </message>
    <message>
        <source>스토어 설명이 없음</source>
        <translation type="vanished">Sin ficha de Play Store</translation>
    </message>
    <message>
        <source>모든 언어에 %1</source>
        <translation type="vanished">%1 en todos los idiomas</translation>
    </message>
    <message>
        <source>언어 없음</source>
        <translation type="vanished">Sin idiomas</translation>
    </message>
    <message>
        <source>%1개 언어</source>
        <translation type="vanished">Idiomas: %1</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation type="vanished">Icono</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation type="vanished">Gráfico de funciones</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation type="vanished">Capturas de pantalla de teléfono</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation type="vanished">Todos los idiomas</translation>
    </message>
    <message>
        <source>테스트 트랙 배포</source>
        <translation type="vanished">Versión en canal de prueba</translation>
    </message>
    <message>
        <source>%1개 트랙</source>
        <translation type="vanished">Canales: %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="vanished">Ninguno</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation type="vanished">Versión en producción</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation type="vanished">Lanzamiento completado</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation type="vanished">Aplicar cambios</translation>
    </message>
    <message>
        <source>적용하지 않은 변경 %1개</source>
        <translation type="vanished">Cambios sin aplicar: %1</translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation type="vanished">No quedan cambios</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰</source>
        <translation type="vanished">Reseñas sin responder</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>올릴 버전을 고르세요.</source>
        <translation type="vanished">Selecciona la versión que quieres publicar.</translation>
    </message>
    <message>
        <source>이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요.</source>
        <translation type="vanished">Este paquete aún no se ha subido a esta app. Sube primero el AAB.</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.</source>
        <translation type="vanished">La fracción del lanzamiento por fases debe ser mayor que 0 y menor que 1.</translation>
    </message>
    <message>
        <source>배포 중인 릴리스가 없어 중단할 것이 없습니다.</source>
        <translation type="vanished">No hay ninguna versión en lanzamiento; no hay nada que detener.</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation type="vanished">Aplicar cambios (%1)</translation>
    </message>
    <message>
        <source>적용하면 Google Play 에 바로 반영되고, 커밋하면 검토로 나갑니다.</source>
        <translation type="vanished">Al aplicar, Google Play se actualiza al momento; al confirmar, se envía a revisión.</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation type="vanished">Ver cambios que aplicar</translation>
    </message>
    <message>
        <source>스토어 설명이 없습니다</source>
        <translation type="vanished">Sin ficha de Play Store</translation>
    </message>
    <message>
        <source>Play 는 앱 이름 · 설명을 언어별로 하나씩 갖습니다.</source>
        <translation type="vanished">Play guarda un nombre y una descripción de la app por idioma.</translation>
    </message>
    <message>
        <source>문구 쓰기</source>
        <translation type="vanished">Escribir texto</translation>
    </message>
    <message>
        <source>아이콘이 없는 언어가 있습니다</source>
        <translation type="vanished">Hay idiomas sin icono</translation>
    </message>
    <message>
        <source>아이콘은 언어마다 따로 올립니다.</source>
        <translation type="vanished">El icono se sube por idioma.</translation>
    </message>
    <message>
        <source>이미지 보기</source>
        <translation type="vanished">Ver imágenes</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다</source>
        <translation type="vanished">Hay idiomas sin capturas de pantalla</translation>
    </message>
    <message>
        <source>Play 는 휴대전화 스크린샷을 언어마다 따로 받습니다.</source>
        <translation type="vanished">Play recibe las capturas de teléfono por idioma.</translation>
    </message>
    <message>
        <source>긴 설명을 채우세요</source>
        <translation type="vanished">Completa la descripción completa</translation>
    </message>
    <message>
        <source>비어 있는 언어가 있습니다.</source>
        <translation type="vanished">Hay idiomas vacíos.</translation>
    </message>
    <message>
        <source>테스트 트랙에 배포된 것이 없습니다</source>
        <translation type="vanished">No hay nada publicado en canales de prueba</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 올려 먼저 써 보세요.</source>
        <translation type="vanished">Publica primero en el canal de pruebas internas para probarla.</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation type="vanished">Ver canales</translation>
    </message>
    <message>
        <source>프로덕션에 배포된 것이 없습니다</source>
        <translation type="vanished">No hay nada publicado en producción</translation>
    </message>
    <message>
        <source>테스트에서 확인한 버전을 프로덕션에 올리세요.</source>
        <translation type="vanished">Pasa a producción una versión ya probada.</translation>
    </message>
    <message>
        <source>문제가 없으면 비율을 올리거나 100%로 마무리하세요.</source>
        <translation type="vanished">Si todo va bien, sube el porcentaje o termina al 100%.</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰 %1개</source>
        <translation type="vanished">Reseñas sin responder: %1</translation>
    </message>
    <message>
        <source>리뷰에 답하면 사용자에게 알림이 갑니다.</source>
        <translation type="vanished">Al responder a una reseña, el usuario recibe un aviso.</translation>
    </message>
    <message>
        <source>리뷰 보기</source>
        <translation type="vanished">Ver reseñas</translation>
    </message>
    <message>
        <source>배포된 상태입니다</source>
        <translation type="vanished">Publicada</translation>
    </message>
    <message>
        <source>고친 것이 없으면 이렇게 유지됩니다.</source>
        <translation type="vanished">Sigue así mientras no cambies nada.</translation>
    </message>
    <message>
        <source>시작하기 전</source>
        <translation type="vanished">Antes de empezar</translation>
    </message>
    <message>
        <source>앱 콘텐츠 — 선언</source>
        <translation type="vanished">Contenido de la aplicación — declaraciones</translation>
    </message>
    <message>
        <source>스토어에 보이는 정보</source>
        <translation type="vanished">Lo que se ve en la tienda</translation>
    </message>
    <message>
        <source>테스트와 출시</source>
        <translation type="vanished">Pruebas y lanzamiento</translation>
    </message>
    <message>
        <source>기본 언어 등록정보</source>
        <translation type="vanished">Ficha principal de Play Store</translation>
    </message>
    <message>
        <source>스크린샷 %1장 더</source>
        <translation type="vanished">%1 capturas más</translation>
    </message>
    <message>
        <source>앱 번들 %1개가 올라가 있습니다.</source>
        <translation type="vanished">App bundles subidos: %1.</translation>
    </message>
    <message>
        <source>이 앱이 Google Play 에서 앱 정보를 읽었습니다 — 연결이 됐습니다.</source>
        <translation type="vanished">Esta app ha leído sus datos de Google Play: la conexión funciona.</translation>
    </message>
    <message>
        <source>연락처 이메일이 있습니다. 카테고리 · 태그는 API 로 읽을 수 없어 Play Console 에서 확인하세요.</source>
        <translation type="vanished">Hay un correo de contacto. La categoría y las etiquetas no se pueden leer con la API: consúltalas en Play Console.</translation>
    </message>
    <message>
        <source>남은 것: %1</source>
        <translation type="vanished">Falta: %1</translation>
    </message>
    <message>
        <source>기본 언어의 앱 이름 · 설명, 아이콘, 그래픽 이미지, 스크린샷이 모두 있습니다.</source>
        <translation type="vanished">El idioma predeterminado tiene nombre, descripciones, icono, gráficos y capturas.</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 릴리스가 있습니다.</source>
        <translation type="vanished">El canal de pruebas internas tiene una versión.</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙(%1)에 릴리스가 있습니다.</source>
        <translation type="vanished">Un canal de pruebas cerradas (%1) tiene una versión.</translation>
    </message>
    <message>
        <source>프로덕션 트랙에서 배포 중인 릴리스가 있습니다.</source>
        <translation type="vanished">Hay una versión en lanzamiento en el canal de producción.</translation>
    </message>
    <message>
        <source>CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.</source>
        <translation type="vanished">No es un archivo CSV. Usa el archivo exportado desde «Seguridad de los datos» en Play Console.</translation>
    </message>
    <message>
        <source>릴리스 반영하는 중…</source>
        <translation>Actualizando la versión…</translation>
    </message>
    <message>
        <source>%1 트랙 상태 변경</source>
        <translation>Cambiar estado del canal %1</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation>Versión en el canal %1</translation>
    </message>
    <message>
        <source>단계적 출시를 중단했습니다.</source>
        <translation>Se ha detenido el lanzamiento por fases.</translation>
    </message>
    <message>
        <source>%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation>Aplicado al canal %1. Puede tardar unas horas en verse.</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation>El nombre de paquete está vacío. Rellena el campo de nombre de paquete de arriba.</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation>Escribe un nombre para el nuevo canal de pruebas cerradas.</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.</source>
        <translation>Ya hay un canal con ese nombre. Usa otro nombre o selecciona el canal existente.</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만드는 중…</source>
        <translation>Creando canal de pruebas cerradas…</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation>Crear canal de pruebas cerradas %1</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙을 만들었습니다.</source>
        <translation>Se ha creado el canal de pruebas cerradas %1.</translation>
    </message>
    <message>
        <source>이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 「답변 달기」 권한을 확인하세요.</source>
        <translation>Esta cuenta de servicio no puede ver las reseñas. En Play Console, comprueba su permiso «Responder a reseñas» en Usuarios y permisos.</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation>Publicando respuesta…</translation>
    </message>
    <message>
        <source>리뷰에 답변</source>
        <translation>Responder a reseña</translation>
    </message>
    <message>
        <source>답변을 보냈습니다.</source>
        <translation>Respuesta enviada.</translation>
    </message>
    <message>
        <source>연락처를 읽는 중…</source>
        <translation>Leyendo datos de contacto…</translation>
    </message>
    <message>
        <source>연락처를 저장하는 중…</source>
        <translation>Guardando datos de contacto…</translation>
    </message>
    <message>
        <source>연락처 변경</source>
        <translation>Cambiar datos de contacto</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation>Google Play no envía este cambio a revisión automáticamente, así que solo se ha guardado. En Play Console, haz clic en «Enviar cambios a revisión» en «Resumen de la publicación» (p. ej., si se rechazó una actualización).</translation>
    </message>
    <message>
        <source>연락처를 저장했습니다.</source>
        <translation>Datos de contacto guardados.</translation>
    </message>
    <message>
        <source>데이터 보안을 올리는 중…</source>
        <translation>Subiendo Seguridad de los datos…</translation>
    </message>
    <message>
        <source>데이터 보안 CSV 올림</source>
        <translation>Subir CSV de Seguridad de los datos</translation>
    </message>
    <message>
        <source>올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 검토 때 함께 검토합니다.</source>
        <translation>Revisa lo subido en Play Console, en «Contenido de la aplicación › Seguridad de los datos». Google Play lo revisa junto con la app.</translation>
    </message>
    <message>
        <source>데이터 보안을 올렸습니다.</source>
        <translation>Seguridad de los datos subida.</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>문구</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation>Reseñas</translation>
    </message>
    <message>
        <source>앱 설정</source>
        <translation>Ajustes de la app</translation>
    </message>
    <message>
        <source>언어별</source>
        <translation>Por idioma</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation>Por campo</translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴</source>
        <translation>De Google Play</translation>
    </message>
    <message>
        <source>저장하고 검토에 보내는 중…</source>
        <translation>Guardando y enviando a revisión…</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation>Guardar y revisar en Google Play</translation>
    </message>
    <message>
        <source>Google Play 가 이 언어를 추가하지 않았습니다: %1. Play 가 지원하는 언어인지 확인하세요.</source>
        <translation>Google Play no ha añadido este idioma: %1. Comprueba que Play lo admite.</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 검토에 보냈습니다.</source>
        <translation>Guardado en Google Play y enviado a revisión.</translation>
    </message>
    <message>
        <source>Google Play 에 저장했습니다.</source>
        <translation>Guardado en Google Play.</translation>
    </message>
    <message>
        <source>이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요.</source>
        <translation>Este idioma no tiene ficha, así que no se pueden añadir imágenes. Escribe primero el texto.</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation type="vanished">Solo se pueden subir PNG o JPEG.</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation type="vanished">Solo se pueden añadir PNG o JPEG: %1</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 이미지가 없습니다.</source>
        <translation>Los elementos soltados no contienen imágenes PNG ni JPEG.</translation>
    </message>
    <message>
        <source>%1 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)</source>
        <translation>Selecciona la imagen que sustituye a esta en %1 (Play no tiene API para reordenar; borra y vuelve a subir)</translation>
    </message>
    <message>
        <source>고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요.</source>
        <translation>El archivo seleccionado no sirve para este tipo. Selecciona una imagen PNG o JPEG.</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중… %2 / %3</source>
        <translation>Descargando imágenes de %1… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요.</source>
        <translation>Las imágenes de %1 no tienen dirección de descarga y no se pueden importar. Vuelve a cargar e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source> — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation> — importa con «Sustituir» o quita algunas.</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중…</source>
        <translation>Descargando imágenes de %1…</translation>
    </message>
    <message>
        <source>이미지를 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation>No se han podido descargar las imágenes. Comprueba la conexión a Internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>%1장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation>No se ha podido comprobar que %1 imágenes sean los mismos archivos que los originales de Google Play. Pueden ser más pequeñas que los originales; si tienes los archivos originales, úsalos.</translation>
    </message>
    <message>
        <source>%1장은 받을 주소가 없어 뺐습니다.</source>
        <translation>Se han omitido %1 imágenes sin dirección de descarga.</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다.</source>
        <translation>Se han importado %2 imágenes de %1.</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation>Se han importado %2 imágenes de %1. Se suben al hacer clic en «Guardar y revisar».</translation>
    </message>
    <message>
        <source>작년</source>
        <translation type="vanished">El año pasado</translation>
    </message>
    <message>
        <source>내년</source>
        <translation type="vanished">El año que viene</translation>
    </message>
    <message>
        <source>%1년 전</source>
        <translation type="vanished">Hace %1 años</translation>
    </message>
    <message>
        <source>%1년 후</source>
        <translation type="vanished">Dentro de %1 años</translation>
    </message>
    <message>
        <source>지난달</source>
        <translation type="vanished">El mes pasado</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation type="vanished">El mes que viene</translation>
    </message>
    <message>
        <source>%1개월 전</source>
        <translation type="vanished">Hace %1 meses</translation>
    </message>
    <message>
        <source>%1개월 후</source>
        <translation type="vanished">Dentro de %1 meses</translation>
    </message>
    <message>
        <source>지난주</source>
        <translation type="vanished">La semana pasada</translation>
    </message>
    <message>
        <source>다음 주</source>
        <translation type="vanished">La semana que viene</translation>
    </message>
    <message>
        <source>%1주 전</source>
        <translation type="vanished">Hace %1 semanas</translation>
    </message>
    <message>
        <source>%1주 후</source>
        <translation type="vanished">Dentro de %1 semanas</translation>
    </message>
    <message>
        <source>어제</source>
        <translation type="vanished">Ayer</translation>
    </message>
    <message>
        <source>내일</source>
        <translation type="vanished">Mañana</translation>
    </message>
    <message>
        <source>그저께</source>
        <translation type="vanished">Anteayer</translation>
    </message>
    <message>
        <source>모레</source>
        <translation type="vanished">Pasado mañana</translation>
    </message>
    <message>
        <source>%1일 전</source>
        <translation type="vanished">Hace %1 días</translation>
    </message>
    <message>
        <source>%1일 후</source>
        <translation type="vanished">Dentro de %1 días</translation>
    </message>
    <message>
        <source>%1시간 전</source>
        <translation type="vanished">Hace %1 h</translation>
    </message>
    <message>
        <source>%1시간 후</source>
        <translation type="vanished">Dentro de %1 h</translation>
    </message>
    <message>
        <source>%1분 전</source>
        <translation type="vanished">Hace %1 min</translation>
    </message>
    <message>
        <source>%1분 후</source>
        <translation type="vanished">Dentro de %1 min</translation>
    </message>
    <message>
        <source>%1초 전</source>
        <translation type="vanished">Hace %1 s</translation>
    </message>
    <message>
        <source>%1초 후</source>
        <translation type="vanished">Dentro de %1 s</translation>
    </message>
    <message>
        <source>지금</source>
        <translation type="vanished">Ahora</translation>
    </message>
    <message>
        <source>단계적 출시 %1</source>
        <translation type="vanished">Lanzamiento por fases %1</translation>
    </message>
    <message>
        <source>중단할 수 있는 것은 지금 나가고 있는 versionCode %1 입니다.</source>
        <translation type="vanished">Solo se puede detener el versionCode %1, que está en lanzamiento.</translation>
    </message>
    <message>
        <source>단계적 출시 %1 입니다</source>
        <translation type="vanished">Lanzamiento por fases al %1</translation>
    </message>
    <message>
        <source>%1 최대 %2장까지입니다. 지금 %3장이라 %4장만 더 담을 수 있습니다</source>
        <extracomment>%1 is the image kind with its particle: &quot;휴대전화 스크린샷은&quot;.</extracomment>
        <translation>%1: hasta %2. Con %3 ahora, solo caben %4 más</translation>
    </message>
    <message>
        <source>아직 읽지 않음</source>
        <translation type="vanished">Aún no cargado</translation>
    </message>
    <message>
        <source>「%1」에서: %2</source>
        <extracomment>%1 is the section whose action failed, as the section bar names it: &quot;이미지&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서 지우지 못해 남아 있습니다. Play Console 에서 지우세요.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서도 지웠습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKArchiveExporter</name>
    <message>
        <source>※ Gradle 이 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다</source>
        <translation>※ Gradle ha terminado, pero su canal de salida sigue abierto; no se espera al resto de la salida</translation>
    </message>
    <message>
        <source>· gradle 성공 (exit 0)</source>
        <translation>· gradle correcto (exit 0)</translation>
    </message>
    <message>
        <source>· 업로드 진행 %1% (%2/%3)</source>
        <translation>· Progreso de la subida %1% (%2/%3)</translation>
    </message>
    <message>
        <source>(트랙 없음)</source>
        <translation>(sin canal)</translation>
    </message>
    <message>
        <source>(패키지 이름 없음)</source>
        <translation>(sin nombre de paquete)</translation>
    </message>
    <message>
        <source>업로드: Google Play · %1 · %2</source>
        <translation>Subida: Google Play · %1 · %2</translation>
    </message>
    <message>
        <source>※ 변형 폴더에서 찾지 못해 전체 검색으로 찾았습니다</source>
        <translation>※ No estaba en la carpeta de la variante; encontrado con una búsqueda completa</translation>
    </message>
    <message>
        <source>변형 폴더: %1</source>
        <translation>Carpeta de la variante: %1</translation>
    </message>
    <message>
        <source>산출물: %1</source>
        <translation>Artefacto: %1</translation>
    </message>
    <message>
        <source>⚠️ 분할 APK %1개 중 %2 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 (splits 의 universalApk 를 켜세요)</source>
        <translation type="vanished">⚠️ Solo se ha copiado %2 de %1 APK divididos · no se instalará en dispositivos con otras ABI (activa universalApk en splits)</translation>
    </message>
    <message>
        <source>⚠️ 변형 폴더에 산출물이 %1개 있어 %2 만 복사했습니다</source>
        <translation type="vanished">⚠️ La carpeta de la variante tiene %1 artefactos; solo se ha copiado %2</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>El nombre del artefacto no puede contener separadores de carpeta ni &apos;..&apos;: %1</translation>
    </message>
    <message>
        <source>산출물 폴더를 만들 수 없습니다: %1</source>
        <translation>No se puede crear la carpeta de artefactos: %1</translation>
    </message>
    <message>
        <source>산출물을 복사하지 못했습니다: %1 (%2)</source>
        <translation>No se ha podido copiar el artefacto: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 파일명: %2</source>
        <translation>Nombre del archivo %1: %2</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 건너뜀: %1</source>
        <translation>⚠️ Subida a Play omitida: %1</translation>
    </message>
    <message>
        <source>⚠️ Google Play 업로드를 쓸 수 없습니다</source>
        <translation>⚠️ La subida a Google Play no está disponible</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 실패: %1</source>
        <translation>⚠️ Error al subir a Play: %1</translation>
    </message>
    <message>
        <source>※ %1 없음: %2</source>
        <translation>※ Sin %1: %2</translation>
    </message>
    <message>
        <source>⚠️ 예전 %1 삭제 실패: %2</source>
        <translation>⚠️ Error al eliminar %1 antiguo: %2</translation>
    </message>
    <message>
        <source>⚠️ %1 복사 실패: %2</source>
        <translation>⚠️ Error al copiar %1: %2</translation>
    </message>
    <message>
        <source>※ 「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt · 네이티브 심볼은 올리지 않습니다</source>
        <translation>※ «Conservar mapping.txt·símbolos» está desactivado; mapping.txt y los símbolos nativos no se suben</translation>
    </message>
    <message>
        <source>※ Kotlin/Java target 강제 안 함 — 프로젝트 compileOptions/kotlinOptions 유지</source>
        <translation>※ Sin forzar el target de Kotlin/Java — se mantienen compileOptions/kotlinOptions del proyecto</translation>
    </message>
    <message>
        <source>※ Kotlin/Java toolchain %1 강제 (init-script)</source>
        <translation>※ Toolchain de Kotlin/Java %1 forzado (init-script)</translation>
    </message>
    <message>
        <source>⚠️ JVM %1 init-script 생성 실패 — 프로젝트 기본 JVM 설정을 사용합니다.</source>
        <translation>⚠️ Error al crear el init-script de JVM %1 — se usan los ajustes de JVM del proyecto.</translation>
    </message>
    <message>
        <source>clean 선행</source>
        <translation>clean antes</translation>
    </message>
    <message>
        <source>빌드 옵션: %1</source>
        <translation>Opciones de compilación: %1</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Gradle 작업: %1</source>
        <translation>Tareas de Gradle: %1</translation>
    </message>
    <message>
        <source>⚠️ Gradle 이 시그널 %1 끝났습니다</source>
        <extracomment>%1 is the signal&apos;s number with its particle: &quot;9 로&quot;.</extracomment>
        <translation>⚠️ Gradle ha terminado con la señal %1</translation>
    </message>
    <message>
        <source>※ %1 이번 빌드에서 만들어지지 않아(예전 빌드 파일) 쓰지 않습니다: %2</source>
        <extracomment>%1 is the file with its particle: &quot;native-debug-symbols.zip 은&quot;.</extracomment>
        <translation>※ %1 no se ha generado en esta compilación (archivo antiguo); no se usa: %2</translation>
    </message>
    <message>
        <source>※ 예전 빌드의 %1 지웠습니다</source>
        <extracomment>%1 is the file with its particle: &quot;native-debug-symbols.zip 을&quot;.</extracomment>
        <translation>※ Se ha eliminado %1 de una compilación antigua</translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 분할 APK %n개 중 %1 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 (splits 의 universalApk 를 켜세요)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 변형 폴더에 산출물이 %n개 있어 %1 만 복사했습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKBuildError</name>
    <message>
        <source>build/outputs 에서 .%1 산출물을 찾지 못했습니다. Gradle 로그를 확인하세요.</source>
        <translation>No se ha encontrado ningún artefacto .%1 en build/outputs. Revisa el registro de Gradle.</translation>
    </message>
    <message>
        <source>Gradle 빌드 실패 (exit %1). 로그를 확인하세요.</source>
        <translation>Error de compilación de Gradle (exit %1). Revisa el registro.</translation>
    </message>
    <message>
        <source>gradlew 또는 gradle 실행 파일을 찾지 못했습니다. 프로젝트 루트에 gradlew 가 있는지 확인하세요.</source>
        <translation>No se ha encontrado el ejecutable gradlew ni gradle. Comprueba que gradlew está en la raíz del proyecto.</translation>
    </message>
    <message>
        <source>Android application 모듈을 찾지 못했습니다.</source>
        <translation>No se ha encontrado ningún módulo Android application.</translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요. 설치된 JDK 가 없으면 Android Studio 또는 Temurin 을 설치하세요.</source>
        <translation>Selecciona el JDK que quieres usar. Si no hay ninguno, instala Android Studio o Temurin.</translation>
    </message>
    <message>
        <source>Gradle 빌드 실패 (exit %1): %2 · 로그를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKEnvironmentCard</name>
    <message>
        <source>… 외 %1개</source>
        <translation type="vanished">… y %1 más</translation>
    </message>
    <message>
        <source>AAB (bundle · Play 업로드)</source>
        <translation>AAB (bundle · subida a Play)</translation>
    </message>
    <message>
        <source>Play 업로드는 AAB 만</source>
        <translation>Play solo admite AAB</translation>
    </message>
    <message>
        <source>Google Play 업로드는 AAB 에서만 합니다. AAB 를 고르면 업로드 설정이 나타납니다</source>
        <translation>Las subidas a Google Play solo admiten AAB. Selecciona AAB para ver los ajustes de subida</translation>
    </message>
    <message>
        <source>산출물</source>
        <translation>Artefacto</translation>
    </message>
    <message>
        <source>검색 중…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>설치된 JDK 없음</source>
        <translation>No hay ningún JDK instalado</translation>
    </message>
    <message>
        <source>Android Studio 또는 Temurin 등 JDK 를 설치한 뒤 새로고침하세요.</source>
        <translation>Instala un JDK, como Android Studio o Temurin, y actualiza.</translation>
    </message>
    <message>
        <source>프로젝트: </source>
        <translation>Proyecto: </translation>
    </message>
    <message>
        <source>프로젝트 값으로</source>
        <translation>Usar valor del proyecto</translation>
    </message>
    <message>
        <source>프로젝트 설정에서 고른 JDK 로 되돌립니다</source>
        <translation>Vuelve al JDK elegido en los ajustes del proyecto</translation>
    </message>
    <message>
        <source>선택한 JDK 로 toolchain·jvmTarget 강제</source>
        <translation>Forzar toolchain·jvmTarget al JDK seleccionado</translation>
    </message>
    <message>
        <source>프로젝트의 compileOptions/kotlinOptions 를 init-script 로 덮어씁니다</source>
        <translation>Sobrescribe compileOptions/kotlinOptions del proyecto con un init-script</translation>
    </message>
    <message>
        <source>Gradle 작업</source>
        <translation>Tareas de Gradle</translation>
    </message>
    <message>
        <source>clean 먼저</source>
        <translation>clean antes</translation>
    </message>
    <message>
        <source>assemble 전에 :모듈:clean 을 실행합니다</source>
        <translation>Ejecuta :módulo:clean antes de assemble</translation>
    </message>
    <message>
        <source>--offline · 의존성을 내려받지 않고 캐시만 씁니다</source>
        <translation>--offline · usa solo la caché, sin descargar dependencias</translation>
    </message>
    <message>
        <source>--no-daemon · 데몬 없이 1회성 프로세스로 빌드합니다</source>
        <translation>--no-daemon · compila en un proceso único sin daemon</translation>
    </message>
    <message>
        <source>프로젝트 값</source>
        <translation>Valor del proyecto</translation>
    </message>
    <message>
        <source>MB · 비우면 gradle.properties 의 org.gradle.jvmargs 사용</source>
        <translation>MB · vacío usa org.gradle.jvmargs de gradle.properties</translation>
    </message>
    <message>
        <source>JVM 최대 메모리</source>
        <translation>Memoria máxima de la JVM</translation>
    </message>
    <message>
        <source>빌드 옵션</source>
        <translation>Opciones de compilación</translation>
    </message>
    <message>
        <source>mapping.txt·심볼 보관</source>
        <translation>Conservar mapping.txt·símbolos</translation>
    </message>
    <message>
        <source>mapping.txt · native-debug-symbols.zip 이 만들어지면 산출물 옆에 &lt;파일명&gt;.mapping.txt · &lt;파일명&gt;.native-debug-symbols.zip 으로 복사합니다</source>
        <translation>Si se generan mapping.txt · native-debug-symbols.zip, los copia junto al artefacto como &lt;nombre&gt;.mapping.txt · &lt;nombre&gt;.native-debug-symbols.zip</translation>
    </message>
    <message>
        <source>빌드 후 검사</source>
        <translation>Comprobar tras compilar</translation>
    </message>
    <message>
        <source>%1 의 서명 · 패키지 · 버전을 확인해 &lt;파일명&gt;.inspection.json 으로 남깁니다</source>
        <translation>Comprueba la firma · el paquete · la versión de %1 y guarda &lt;nombre&gt;.inspection.json</translation>
    </message>
    <message>
        <source>완료 알림</source>
        <translation>Avisar al terminar</translation>
    </message>
    <message>
        <source>작업이 끝나면 데스크톱 알림을 보냅니다</source>
        <translation>Envía una notificación de escritorio cuando termina el trabajo</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>빌드 후</source>
        <translation>Tras compilar</translation>
    </message>
    <message>
        <source>찾지 못함</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>프로젝트 Gradle 설정(signingConfigs)을 그대로 사용합니다. Release 키스토어가 프로젝트에 구성돼 있어야 합니다.</source>
        <translation>Usa los ajustes de Gradle del proyecto (signingConfigs) tal cual. El proyecto debe tener configurado un almacén de claves de release.</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>성공하면 %1 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>Si va bien, muestra %1 seleccionado en el gestor de archivos (si la app está delante y no hay trabajos en espera)</translation>
    </message>
    <message numerus="yes">
        <source>… 외 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKExportFormView</name>
    <message>
        <source>Gradle 프로젝트 설정, 빌드 환경, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다.</source>
        <translation>Configura el proyecto Gradle, el entorno de compilación y los datos de distribución en una pantalla y exporta.</translation>
    </message>
    <message>
        <source>Gradle 프로젝트 폴더 선택</source>
        <translation>Seleccionar carpeta del proyecto Gradle</translation>
    </message>
    <message>
        <source>%1 생성</source>
        <translation>Generar %1</translation>
    </message>
    <message>
        <source>프로젝트</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>설치된 JDK 다시 검색</source>
        <translation>Volver a buscar JDK instalados</translation>
    </message>
    <message>
        <source>빌드 환경</source>
        <translation>Entorno de compilación</translation>
    </message>
    <message>
        <source>Google Play 업로드는 AAB 만 올릴 수 있습니다. 「빌드 환경」 단계에서 산출물을 AAB 로 바꾸세요.</source>
        <translation>Las subidas a Google Play solo admiten AAB. Cambia el artefacto a AAB en el paso «Entorno de compilación».</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 키 선택</source>
        <translation>Seleccionar clave JSON de la cuenta de servicio</translation>
    </message>
    <message>
        <source>프로젝트 · 변형</source>
        <translation>Proyecto · variantes</translation>
    </message>
    <message>
        <source>배포 정보 · 저장</source>
        <translation>Datos de distribución · salida</translation>
    </message>
    <message>
        <source>Google Play 업로드</source>
        <translation>Subida a Google Play</translation>
    </message>
    <message>
        <source>Gradle · 데몬 · 캐시</source>
        <translation>Gradle · daemons · cachés</translation>
    </message>
    <message>
        <source>Android SDK · bundletool</source>
        <translation>Android SDK · bundletool</translation>
    </message>
    <message>
        <source>프로젝트 정리</source>
        <translation>Limpieza del proyecto</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>Selecciona un proyecto</translation>
    </message>
    <message>
        <source>모듈 없음</source>
        <translation>Sin módulo</translation>
    </message>
    <message>
        <source>변형 %1</source>
        <translation>Variante %1</translation>
    </message>
    <message>
        <source>저장 폴더 없음</source>
        <translation>Sin carpeta de salida</translation>
    </message>
    <message>
        <source>AAB 를 고르면 사용할 수 있습니다</source>
        <translation>Disponible al seleccionar AAB</translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>데몬 %1개</source>
        <translation type="vanished">Daemons: %1</translation>
    </message>
    <message>
        <source>캐시 %1</source>
        <translation>Caché %1</translation>
    </message>
    <message>
        <source>SDK 없음</source>
        <translation>Sin SDK</translation>
    </message>
    <message>
        <source>build · .gradle %1</source>
        <translation>build · .gradle %1</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>%1 %2개 생성</source>
        <translation type="vanished">Generar %2 %1</translation>
    </message>
    <message>
        <source>변형 %1개가 작업 %2개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)</source>
        <translation>%1 variantes entran en la cola como %2 trabajos y se compilan de una en una (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Ctrl+Return 으로도 실행할 수 있습니다</source>
        <translation>También se puede ejecutar con Ctrl+Return</translation>
    </message>
    <message>
        <source>
빌드가 끝나면 Google Play ‘%1’ 트랙에 올립니다</source>
        <translation>
Tras compilar, se sube al canal ‘%1’ de Google Play</translation>
    </message>
    <message>
        <source>프로젝트 분석 실패</source>
        <translation>Error al analizar el proyecto</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>Análisis del proyecto</translation>
    </message>
    <message>
        <source>모듈 설정 읽는 중</source>
        <translation>Leyendo ajustes del módulo</translation>
    </message>
    <message>
        <source>JDK 검색 중</source>
        <translation>Buscando JDK</translation>
    </message>
    <message>
        <source>빌드 %1개 진행 중</source>
        <translation type="vanished">Compilaciones en curso: %1</translation>
    </message>
    <message>
        <source>대기 %1개</source>
        <translation type="vanished">En espera: %1</translation>
    </message>
    <message>
        <source>준비됨</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>확인 필요</source>
        <translation>Requiere atención</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>%1개 변형 · </source>
        <translation type="vanished">Variantes: %1 · </translation>
    </message>
    <message>
        <source>모듈 목록을 읽고 있습니다</source>
        <translation>Leyendo la lista de módulos</translation>
    </message>
    <message>
        <source>flavor · 버전 · applicationId 를 읽고 있습니다</source>
        <translation>Leyendo flavors · versiones · applicationId</translation>
    </message>
    <message>
        <source>설치된 JDK 를 찾고 있습니다</source>
        <translation>Buscando JDK instalados</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2</source>
        <translation>En curso %1 · en espera %2</translation>
    </message>
    <message>
        <source> · Play %1 업로드</source>
        <translation> · subida a Play %1</translation>
    </message>
    <message>
        <source>작업 %1개를 대기열에 추가했습니다.</source>
        <translation>Trabajos añadidos a la cola: %1.</translation>
    </message>
    <message>
        <source>선택된 변형이 없습니다</source>
        <translation>No hay ninguna variante seleccionada</translation>
    </message>
    <message>
        <source>%1개 변형 선택됨</source>
        <translation type="vanished">Variantes seleccionadas: %1</translation>
    </message>
    <message>
        <source>%1개 변형 선택됨 · </source>
        <translation type="vanished">Variantes seleccionadas: %1 · </translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation type="vanished"> y %1 más</translation>
    </message>
    <message>
        <source>불러온 트랙: %1</source>
        <translation>Canales cargados: %1</translation>
    </message>
    <message>
        <source>내부 테스트 · 비공개 테스트 · 공개 테스트 · 프로덕션</source>
        <translation>Pruebas internas · pruebas cerradas · pruebas abiertas · producción</translation>
    </message>
    <message>
        <source>Play Console 에서 직접 검토 · 출시합니다. 아직 게시되지 않은 앱은 초안만 올릴 수 있습니다.</source>
        <translation>La revisión y el lanzamiento se hacen en Play Console. Una app aún no publicada solo admite borradores.</translation>
    </message>
    <message>
        <source>트랙의 모든 사용자에게 출시합니다.</source>
        <translation>Se lanza a todos los usuarios del canal.</translation>
    </message>
    <message>
        <source>이 버전의 단계적 출시를 중단 상태로 올립니다.</source>
        <translation>Sube esta versión con el lanzamiento por fases detenido.</translation>
    </message>
    <message>
        <source>일부 사용자에게만 출시하고 Play Console 에서 비율을 늘립니다.</source>
        <translation>Se lanza solo a algunos usuarios; sube el porcentaje en Play Console.</translation>
    </message>
    <message>
        <source>⚠ 불러온 목록에 없는 트랙입니다. 이대로 올리면 업로드가 실패합니다.</source>
        <translation>⚠ Este canal no está en la lista cargada. Si se sube así, fallará.</translation>
    </message>
    <message>
        <source>Play 에서 트랙 %1개를 불러왔습니다 · 칸 오른쪽 ⌄ 에서 종류로 고릅니다.</source>
        <translation>Se han cargado %1 canales de Play · elige por tipo en ⌄, a la derecha del campo.</translation>
    </message>
    <message>
        <source>내부 테스트 · 공개 테스트 · 프로덕션은 바로 고를 수 있습니다 · 비공개 테스트는 「트랙 목록 불러오기」 후 이름을 고릅니다</source>
        <translation>Pruebas internas · pruebas abiertas · producción se pueden elegir ya · para pruebas cerradas, elige un nombre tras «Cargar canales»</translation>
    </message>
    <message>
        <source>bundletool 확인 중</source>
        <translation>Comprobando bundletool</translation>
    </message>
    <message>
        <source>bundletool 있음</source>
        <translation>bundletool encontrado</translation>
    </message>
    <message>
        <source>bundletool 없음</source>
        <translation>Sin bundletool</translation>
    </message>
    <message>
        <source>bundletool 확인 전</source>
        <translation>bundletool sin comprobar</translation>
    </message>
    <message>
        <source>SDK 있음</source>
        <translation>SDK encontrado</translation>
    </message>
    <message>
        <source>작업 %1개 실패</source>
        <translation type="vanished">Trabajos con error: %1</translation>
    </message>
    <message>
        <source>이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.</source>
        <translation>Trabajos iniciados aquí con error: %1. Haz clic aquí para ver sus registros en la cola.</translation>
    </message>
    <message>
        <source>%1 둘 폴더 선택</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>Seleccionar carpeta para %1</translation>
    </message>
    <message>
        <source>%1 내보낼 수 있습니다</source>
        <extracomment>%1 is the build button&apos;s title with its particle: &quot;APK 생성으로&quot;.</extracomment>
        <translation>Se puede exportar con %1</translation>
    </message>
    <message numerus="yes">
        <source>데몬 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n개 생성</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>대기 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>작업 %n개 실패</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 · </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 선택됨</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 선택됨 · </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKFormController</name>
    <message>
        <source>출력 폴더: %1</source>
        <translation>Carpeta de salida: %1</translation>
    </message>
    <message>
        <source>작업 %1개를 대기열에 추가했습니다.</source>
        <translation>Trabajos añadidos a la cola: %1.</translation>
    </message>
    <message>
        <source>브랜치를 바꾸지 못했습니다. %1</source>
        <translation>No se ha podido cambiar de rama. %1</translation>
    </message>
    <message>
        <source>… 외 %1개</source>
        <translation type="vanished">… y %1 más</translation>
    </message>
    <message>
        <source>.mapping.txt (있을 때)</source>
        <translation>.mapping.txt (si existe)</translation>
    </message>
    <message>
        <source>.native-debug-symbols.zip (있을 때)</source>
        <translation>.native-debug-symbols.zip (si existe)</translation>
    </message>
    <message>
        <source>변형 %1개 · 파일 이름 끝에 _&lt;변형&gt; 이 붙습니다.</source>
        <translation type="vanished">%1 variantes · los nombres de archivo terminan en _&lt;variante&gt;.</translation>
    </message>
    <message>
        <source>.mapping.txt · .native-debug-symbols.zip(있을 때)</source>
        <translation>.mapping.txt · .native-debug-symbols.zip (si existen)</translation>
    </message>
    <message>
        <source> 변형마다 같은 이름의 %1 도 함께 생깁니다.</source>
        <translation> Cada variante genera también un %1 con el mismo nombre.</translation>
    </message>
    <message>
        <source> 앱 이름이 다른 변형은 {앱이름}_{버전} 폴더가 따로 생깁니다.</source>
        <translation> Las variantes con otro nombre de app tienen su propia carpeta {nombre de app}_{versión}.</translation>
    </message>
    <message>
        <source>빌드 뒤 Google Play 에 업로드합니다 (트랙 %1).</source>
        <translation>Se sube a Google Play tras la compilación (canal %1).</translation>
    </message>
    <message>
        <source>미지정</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>선택한 키가 보관함에 없습니다. 다시 고르세요.</source>
        <translation>La clave seleccionada no está en la bóveda. Selecciónala de nuevo.</translation>
    </message>
    <message>
        <source>트랙 목록을 불러오는 중입니다</source>
        <translation>Cargando canales</translation>
    </message>
    <message>
        <source>패키지명을 입력하거나 모듈을 선택하세요.</source>
        <translation>Escribe un nombre de paquete o selecciona un módulo.</translation>
    </message>
    <message>
        <source>트랙 목록을 불러올 수 없습니다.</source>
        <translation>No se pueden cargar los canales.</translation>
    </message>
    <message>
        <source>트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).</source>
        <translation>No hay canales (la app aún no está publicada).</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기를 취소했습니다.</source>
        <translation>Carga de canales cancelada.</translation>
    </message>
    <message>
        <source>네트워크 오류: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <source>Play 업로드(%1)가 편집 세션을 쓰는 중입니다. 끝난 뒤 트랙 목록을 불러올 수 있습니다.</source>
        <translation>Una subida a Play (%1) está usando la sesión de edición. Podrás cargar los canales cuando termine.</translation>
    </message>
    <message>
        <source>사용자 —</source>
        <translation>Usuarios —</translation>
    </message>
    <message>
        <source>사용자 %1%</source>
        <translation>%1% de los usuarios</translation>
    </message>
    <message>
        <source>선택한 변형 %1개를 각각 업로드합니다 (대기열 순서대로).</source>
        <translation>Sube por separado cada una de las %1 variantes seleccionadas (en el orden de la cola).</translation>
    </message>
    <message>
        <source>debug 빌드는 debuggable 이라 Play Console 이 거부합니다 — debug 변형은 업로드에 실패합니다.</source>
        <translation>Play Console rechaza las compilaciones debug por ser debuggable — las variantes debug no se podrán subir.</translation>
    </message>
    <message>
        <source>「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt 를 올리지 않습니다.</source>
        <translation>«Conservar mapping.txt·símbolos» está desactivado; mapping.txt no se sube.</translation>
    </message>
    <message>
        <source>settings.gradle / gradlew 를 찾지 못했습니다.</source>
        <translation>No se ha encontrado settings.gradle / gradlew.</translation>
    </message>
    <message>
        <source>org.gradle.java.home 경로에 JDK 가 없습니다: %1</source>
        <translation>No hay ningún JDK en la ruta org.gradle.java.home: %1</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 지정하세요.</source>
        <translation>No se ha encontrado el Android SDK. Indica su ruta en Compilación de apps › Herramientas › Android SDK.</translation>
    </message>
    <message>
        <source>local.properties 에 sdk.dir 이 없어 ANDROID_HOME 으로 전달합니다 (%1).</source>
        <translation>local.properties no tiene sdk.dir; se pasa como ANDROID_HOME (%1).</translation>
    </message>
    <message>
        <source>Play 패키지명을 입력하세요. (프로젝트에서 applicationId 를 읽지 못했습니다)</source>
        <translation>Escribe el nombre de paquete de Play. (No se ha podido leer applicationId del proyecto)</translation>
    </message>
    <message>
        <source>Android 프로젝트 폴더를 선택하세요.</source>
        <translation>Selecciona una carpeta de proyecto Android.</translation>
    </message>
    <message>
        <source>브랜치를 바꾸고 프로젝트를 다시 읽는 중입니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>Cambiando de rama y releyendo el proyecto. Inténtalo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>모듈을 선택하세요.</source>
        <translation>Selecciona un módulo.</translation>
    </message>
    <message>
        <source>빌드 타입을 하나 이상 선택하세요.</source>
        <translation>Selecciona al menos un tipo de compilación.</translation>
    </message>
    <message>
        <source>Flavor를 하나 이상 선택하세요.</source>
        <translation>Selecciona al menos un flavor.</translation>
    </message>
    <message>
        <source>Flavor(%1)를 하나 이상 선택하세요.</source>
        <translation>Selecciona al menos un flavor (%1).</translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요.</source>
        <translation>Selecciona el JDK que quieres usar.</translation>
    </message>
    <message>
        <source>저장 폴더를 지정하세요.</source>
        <translation>Indica la carpeta de salida.</translation>
    </message>
    <message>
        <source>배포 정보의 앱 이름이 비어 있습니다.</source>
        <translation>El nombre de la app de los datos de distribución está vacío.</translation>
    </message>
    <message>
        <source>배포 정보의 앱 버전이 비어 있습니다.</source>
        <translation>La versión de la app de los datos de distribución está vacía.</translation>
    </message>
    <message>
        <source>배포 정보의 패키지 ID 가 비어 있습니다.</source>
        <translation>El ID de paquete de los datos de distribución está vacío.</translation>
    </message>
    <message>
        <source>프로젝트·모듈·JDK·저장 폴더를 확인하세요.</source>
        <translation>Revisa el proyecto, el módulo, el JDK y la carpeta de salida.</translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 %1.</source>
        <translation type="vanished">Este proyecto no tiene gradlew y no se ha encontrado ningún Gradle instalado. Añade el Gradle wrapper al proyecto o %1.</translation>
    </message>
    <message>
        <source>같은 Git 저장소의 작업(%1 %2)이 빌드 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요.</source>
        <translation>Un trabajo del mismo repositorio Git (%1 %2) se está compilando; no se ha cambiado de rama. Cambia cuando termine o se cancele.</translation>
    </message>
    <message>
        <source>같은 Git 저장소의 작업(%1 %2)이 대기 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요.</source>
        <translation>Un trabajo del mismo repositorio Git (%1 %2) está en espera; no se ha cambiado de rama. Cambia cuando termine o se cancele.</translation>
    </message>
    <message>
        <source>브랜치를 %1 바꿨습니다.</source>
        <extracomment>%1 is the branch with its particle: &quot;main 으로&quot;.</extracomment>
        <translation>Se ha cambiado a la rama %1.</translation>
    </message>
    <message>
        <source>같은 패키지에 같은 versionCode %1 올리는 변형이 여럿입니다 (%2). Play 는 먼저 올린 하나만 받고 나머지 업로드는 실패합니다 — 올릴 변형만 선택하세요.</source>
        <extracomment>%1 is the version code with its particle: &quot;12 로&quot;.</extracomment>
        <translation>Varias variantes suben el versionCode %1 al mismo paquete (%2). Play solo acepta la primera y las demás subidas fallan — selecciona solo las variantes que quieres subir.</translation>
    </message>
    <message>
        <source>모든 변형을 패키지명 %1 올리므로 applicationId 가 다른 변형(%2)은 업로드에 실패합니다.</source>
        <extracomment>%1 is the package with its particle: &quot;com.example.app 으로&quot;.</extracomment>
        <translation>Todas las variantes se suben al nombre de paquete %1, así que las variantes con otro applicationId (%2) no se podrán subir.</translation>
    </message>
    <message>
        <source>프로젝트가 요구하는 JDK %1 설치돼 있지 않아 대체 JDK 를 골랐습니다.</source>
        <extracomment>%1 is the JDK&apos;s version with its particle: &quot;17 이&quot;.</extracomment>
        <translation>El JDK %1 que pide el proyecto no está instalado; se ha elegido otro JDK.</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 이상이 필요합니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 necesita JDK %2 o posterior.</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 admite hasta JDK %2. Puede fallar con el JDK %3 seleccionado.</translation>
    </message>
    <message>
        <source>컴파일 target 이 JDK %1 입니다. 선택한 JDK %2 에서는 빌드가 실패할 수 있습니다.</source>
        <translation>El target de compilación es JDK %1. La compilación puede fallar con el JDK %2 seleccionado.</translation>
    </message>
    <message numerus="yes">
        <source>… 외 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>변형 %n개 · 파일 이름 끝에 _&lt;변형&gt; 이 붙습니다.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKFormPlayPanel</name>
    <message>
        <source>꺼짐</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>설정 필요</source>
        <translation>Requiere configuración</translation>
    </message>
    <message>
        <source>%1 · 목록에 없음</source>
        <translation>%1 · no está en la lista</translation>
    </message>
    <message>
        <source>Google Play 업로드</source>
        <translation>Subida a Google Play</translation>
    </message>
    <message>
        <source>빌드 후 Play Console에 업로드</source>
        <translation>Subir a Play Console tras compilar</translation>
    </message>
    <message>
        <source>AAB 빌드가 성공하면 Google Play Developer API 로 지정한 트랙에 올립니다</source>
        <translation>Si la compilación del AAB va bien, lo sube al canal indicado con la API Google Play Developer</translation>
    </message>
    <message>
        <source>업로드에 실패해도 빌드는 성공으로 남고, 작업 대기열에서 「다시 업로드」할 수 있습니다.</source>
        <translation>Si falla la subida, la compilación sigue contando como correcta y puedes usar «Volver a subir» en la cola de trabajos.</translation>
    </message>
    <message>
        <source>켜면 AAB 빌드가 끝난 뒤 서비스 계정으로 Play Console 트랙에 올립니다.</source>
        <translation>Si se activa, sube el AAB a un canal de Play Console con la cuenta de servicio tras compilar.</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>고른 키는 시스템 키링에 넣어 둡니다. 원본 JSON 을 지워도·옮겨도 계속 쓸 수 있습니다.</source>
        <translation>La clave seleccionada se guarda en el anillo de claves del sistema. Sigue funcionando aunque borres o muevas el JSON original.</translation>
    </message>
    <message>
        <source>서비스 계정 JSON</source>
        <translation>JSON de la cuenta de servicio</translation>
    </message>
    <message>
        <source>릴리스 상태</source>
        <translation>Estado de la versión</translation>
    </message>
    <message>
        <source>비우면 변형마다 applicationId 로 올립니다.</source>
        <translation>Si se deja vacío, cada variante se sube con su applicationId.</translation>
    </message>
    <message>
        <source>비우면 Play 가 versionName 으로 정합니다</source>
        <translation>Si se deja vacío, Play usa el versionName</translation>
    </message>
    <message>
        <source>패키지명</source>
        <translation>Nombre de paquete</translation>
    </message>
    <message>
        <source>릴리스 이름 (선택)</source>
        <translation>Nombre de la versión (opcional)</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>mapping.txt 업로드 (AGP 4.1 이전 프로젝트만)</source>
        <translation>Subir mapping.txt (solo proyectos anteriores a AGP 4.1)</translation>
    </message>
    <message>
        <source>AGP 4.1 이상으로 만든 AAB 는 Play 가 매핑 파일을 자동으로 추출합니다. 「mapping.txt·심볼 보관」이 켜져 있어야 올립니다</source>
        <translation>En los AAB creados con AGP 4.1 o posterior, Play extrae el archivo de mapping solo. Se sube solo si «Conservar mapping.txt·símbolos» está activado</translation>
    </message>
    <message>
        <source>심사 자동 제출 안 함 (changesNotSentForReview)</source>
        <translation>No enviar a revisión (changesNotSentForReview)</translation>
    </message>
    <message>
        <source>커밋은 하지만 변경 사항을 심사에 보내지 않습니다. Play Console 에서 직접 「검토를 위해 전송」해야 합니다</source>
        <translation>Confirma los cambios, pero no los envía a revisión. Tendrás que usar «Enviar cambios a revisión» en Play Console</translation>
    </message>
    <message>
        <source>Google Cloud 콘솔 &gt; 서비스 계정 &gt; 키에서 만든 JSON 키</source>
        <translation>Clave JSON creada en la consola de Google Cloud &gt; Cuentas de servicio &gt; Claves</translation>
    </message>
    <message>
        <source>고르세요</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>등록된 키</source>
        <translation>Claves guardadas</translation>
    </message>
    <message>
        <source>옛 방식(경로만 저장됨): %1</source>
        <translation>Formato antiguo (solo ruta): %1</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 파일 고르기…</source>
        <translation>Seleccionar archivo JSON de la cuenta de servicio…</translation>
    </message>
    <message>
        <source>JSON 파일에서 키 추가…</source>
        <translation>Añadir clave desde archivo JSON…</translation>
    </message>
</context>
<context>
    <name>APKMatrixChip</name>
    <message>
        <source>클릭: 선택 해제 · Alt(또는 Ctrl)+클릭: 이것만 선택</source>
        <translation>Clic: quitar selección · Alt (o Ctrl)+clic: seleccionar solo esta</translation>
    </message>
    <message>
        <source>클릭: 선택 · Alt(또는 Ctrl)+클릭: 이것만 선택</source>
        <translation>Clic: seleccionar · Alt (o Ctrl)+clic: seleccionar solo esta</translation>
    </message>
</context>
<context>
    <name>APKProjectCard</name>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>모듈</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Build Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKReleaseStatusColumn</name>
    <message>
        <source>단계적 출시 비율 (0 초과 1 미만, 예: 0.1 = 10%)</source>
        <translation>Fracción del lanzamiento por fases (más de 0, menos de 1; p. ej., 0,1 = 10%)</translation>
    </message>
</context>
<context>
    <name>APKTrackColumn</name>
    <message>
        <source>서비스 계정으로 Play 편집을 열어 트랙 이름을 받아 온 뒤 편집을 지웁니다 (아무것도 바꾸지 않습니다) · 패키지 %1</source>
        <translation>Abre una edición de Play con la cuenta de servicio para obtener los nombres de los canales y la borra después (no cambia nada) · paquete %1</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기</source>
        <translation>Cargar canales</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기를 멈춥니다 (Play 설정은 아무것도 바뀌지 않습니다)</source>
        <translation>Detiene la carga de canales (no cambia nada en Play)</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Dovenrik 정보</source>
        <translation>Acerca de Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>버전 %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AndroidBinaryXML</name>
    <message>
        <source>바이너리 XML 이 아닙니다</source>
        <translation>No es XML binario</translation>
    </message>
    <message>
        <source>바이너리 XML 이 잘려 있습니다</source>
        <translation>El XML binario está truncado</translation>
    </message>
    <message>
        <source>바이너리 XML 에 최상위 요소가 없습니다</source>
        <translation>El XML binario no tiene elemento raíz</translation>
    </message>
</context>
<context>
    <name>AndroidInspectionDetailsView</name>
    <message>
        <source>%1비트</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>유효 ~ %1</source>
        <translation>Válido hasta %1</translation>
    </message>
    <message>
        <source>Firebase · Google 로그인 · App Links(assetlinks.json) 에 등록하는 값</source>
        <translation>Valor que se registra en Firebase · Google Sign-In · App Links (assetlinks.json)</translation>
    </message>
    <message>
        <source>Firebase · Google API 콘솔(OAuth 클라이언트)에 등록하는 값</source>
        <translation>Valor que se registra en Firebase · Google API Console (cliente OAuth)</translation>
    </message>
    <message>
        <source>옛 API 콘솔 · 일부 SDK</source>
        <translation>API Console antigua · algunos SDK</translation>
    </message>
    <message>
        <source>키 해시</source>
        <translation>Hash de clave</translation>
    </message>
    <message>
        <source>카카오 · 페이스북 SDK 의 키 해시 (SHA-1 을 Base64 로)</source>
        <translation>Hash de clave para los SDK de Kakao · Facebook (SHA-1 en Base64)</translation>
    </message>
    <message>
        <source>AAB 의 인증서는 업로드 키입니다. Play 앱 서명을 쓰면 사용자가 받는 앱은 Play Console › 앱 무결성의 앱 서명 키로 서명됩니다.</source>
        <translation>El certificado de un AAB es la clave de subida. Con la firma de aplicaciones de Play, la app que reciben los usuarios se firma con la clave de firma de aplicaciones de Play Console › Integridad de la aplicación.</translation>
    </message>
    <message>
        <source>Play 신고가 필요할 수 있음</source>
        <translation>Puede requerir una declaración en Play</translation>
    </message>
    <message>
        <source>Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다</source>
        <translation>Puede que tengas que indicar el motivo en el formulario de declaración de permisos · la sección Seguridad de los datos de Play Console</translation>
    </message>
    <message>
        <source>위험 권한 (실행 중 사용자 허용)</source>
        <translation>Permisos peligrosos (se conceden en tiempo de ejecución)</translation>
    </message>
    <message>
        <source>앱이 실행 중에 사용자에게 허용을 받아야 하는 권한</source>
        <translation>Permisos que la app debe pedir al usuario mientras se ejecuta</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>Normales</translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되는 권한</source>
        <translation>Permisos concedidos automáticamente al instalar</translation>
    </message>
    <message>
        <source>앱 · 라이브러리 정의</source>
        <translation>Definidos por la app · bibliotecas</translation>
    </message>
    <message>
        <source>앱이나 라이브러리가 직접 정의한 권한</source>
        <translation>Permisos que define la propia app o una biblioteca</translation>
    </message>
    <message>
        <source> (자동)</source>
        <translation> (auto)</translation>
    </message>
    <message>
        <source>지원 언어 %1개</source>
        <translation type="vanished">Idiomas admitidos: %1</translation>
    </message>
    <message>
        <source>화면 밀도 </source>
        <translation type="vanished">Densidades </translation>
    </message>
    <message>
        <source>networkSecurityConfig 로 결정</source>
        <translation>Lo decide networkSecurityConfig</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>차단</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>No</translation>
    </message>
    <message>
        <source>예 (기본값)</source>
        <translation>Sí (predeterminado)</translation>
    </message>
    <message>
        <source>백업 규칙 파일 있음</source>
        <translation>Hay archivo de reglas de copia de seguridad</translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>HTTP sin cifrar</translation>
    </message>
    <message>
        <source>networkSecurityConfig 있음</source>
        <translation>Hay networkSecurityConfig</translation>
    </message>
    <message>
        <source>예 (설치 때 풀어 둠)</source>
        <translation>Sí (se extrae al instalar)</translation>
    </message>
    <message>
        <source>아니오 (APK 안에서 바로 읽음)</source>
        <translation>No (se lee directamente del APK)</translation>
    </message>
    <message>
        <source>예 — Play 업로드 불가</source>
        <translation>Sí — no se puede subir a Play</translation>
    </message>
    <message>
        <source>딥링크 스킴</source>
        <translation>Esquemas de enlaces profundos</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트 · %1 / 전체 %2</source>
        <translation>Componentes exportados · %1 / %2 en total</translation>
    </message>
    <message>
        <source>권한 없음</source>
        <translation>Sin permiso</translation>
    </message>
    <message>
        <source>권한 없이 다른 앱이 부를 수 있습니다</source>
        <translation>Otras apps pueden llamarlo sin permiso</translation>
    </message>
    <message>
        <source>읽지 못함</source>
        <translation>No se ha podido leer</translation>
    </message>
    <message>
        <source>서명 인증서</source>
        <translation>Certificado de firma</translation>
    </message>
    <message>
        <source>디버그 키</source>
        <translation>Clave de depuración</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>권한을 누르면 무엇을 하는 권한인지 · 사용자 허용이 필요한지 · Play 신고 대상인지 설명이 나옵니다.</source>
        <translation>Haz clic en un permiso para ver qué hace · si el usuario debe permitirlo · si Play pide una declaración.</translation>
    </message>
    <message>
        <source>권한 %1개</source>
        <translation type="vanished">Permisos: %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>기기 기능 · 리소스</source>
        <translation>Funciones del dispositivo · recursos</translation>
    </message>
    <message>
        <source>필수 기능 · %1 — 없는 기기는 Play 에서 설치 대상에서 빠집니다</source>
        <translation>Funciones obligatorias · %1 — los dispositivos sin ellas no pueden instalarla desde Play</translation>
    </message>
    <message>
        <source>선택 기능 · %1</source>
        <translation>Funciones opcionales · %1</translation>
    </message>
    <message>
        <source>매니페스트 보안 설정</source>
        <translation>Ajustes de seguridad del manifiesto</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>Componentes exportados</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>Tamaño de página de 16 KB</translation>
    </message>
    <message>
        <source>Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 페이지 크기 지원을 요구합니다. NDK r28+ · AGP 8.5.1+ 로 다시 빌드하거나 라이브러리를 새 버전으로 올리세요.</source>
        <translation>Google Play exige compatibilidad con páginas de 16 KB a las apps orientadas a Android 15 (targetSdk 35) o posterior. Vuelve a compilar con NDK r28+ · AGP 8.5.1+ o actualiza las bibliotecas.</translation>
    </message>
    <message>
        <source>ELF 정렬 16KB 미만 · </source>
        <translation>Alineación ELF inferior a 16 KB · </translation>
    </message>
    <message>
        <source>zip 안 16KB 경계 아님 (zipalign -P 16 필요) · </source>
        <translation>Sin límite de 16 KB en el zip (requiere zipalign -P 16) · </translation>
    </message>
    <message>
        <source>64비트 네이티브 라이브러리 %1개가 모두 16KB 정렬입니다.</source>
        <translation>Las %1 bibliotecas nativas de 64 bits están alineadas a 16 KB.</translation>
    </message>
    <message>
        <source>읽지 못함 · </source>
        <translation>No se ha podido leer · </translation>
    </message>
    <message>
        <source>라이브러리 · %1</source>
        <translation>Bibliotecas · %1</translation>
    </message>
    <message>
        <source>구성 · 크기</source>
        <translation>Contenido · tamaño</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>압축</source>
        <translation>Comprimido</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>기기별 예상 다운로드 크기 %1 ~ %2</source>
        <translation>Tamaño de descarga estimado por dispositivo: %1 – %2</translation>
    </message>
    <message>
        <source>기기별 예상 다운로드 크기는 bundletool 로 기기용 APK 를 만들어 계산합니다 (수십 초).</source>
        <translation>El tamaño de descarga estimado por dispositivo se calcula generando los APK de cada dispositivo con bundletool (tarda decenas de segundos).</translation>
    </message>
    <message>
        <source>계산 중…</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>다운로드 크기 계산</source>
        <translation>Calcular tamaño de descarga</translation>
    </message>
    <message>
        <source>bundletool 이 없으면 먼저 내려받습니다</source>
        <translation>Si falta bundletool, lo descarga antes</translation>
    </message>
    <message>
        <source>다운로드 크기 계산 실패 · </source>
        <translation>Error al calcular el tamaño de descarga · </translation>
    </message>
    <message numerus="yes">
        <source>지원 언어 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>화면 밀도 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>권한 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidNativeOverview</name>
    <message>
        <source>NDK r28 미만은 앱의 .so 를 기본 4KB 로 빌드합니다 (-Wl,-z,max-page-size=16384 필요)</source>
        <translation>Con NDK anterior a r28, los .so de la app se compilan con páginas de 4 KB por defecto (requiere -Wl,-z,max-page-size=16384)</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못함</source>
        <translation>No se ha encontrado el Android SDK</translation>
    </message>
    <message>
        <source>없음 (%1/ndk)</source>
        <translation>Ninguno (%1/ndk)</translation>
    </message>
    <message>
        <source>설치된 NDK</source>
        <translation>NDK instalado</translation>
    </message>
    <message>
        <source>8.5.1 미만 · 압축하지 않은 .so 의 zip 16KB 정렬을 맞추지 않습니다</source>
        <translation>Anterior a 8.5.1 · no alinea a 16 KB en el zip los .so sin comprimir</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 프로젝트 · 모듈을 선택하세요.</source>
        <translation>Selecciona un proyecto · módulo en la pestaña Compilación de apps.</translation>
    </message>
    <message>
        <source>네이티브 포함</source>
        <translation>Con código nativo</translation>
    </message>
    <message>
        <source>%1개 (확인한 aar/jar %2개 중)</source>
        <translation type="vanished">%1 (de %2 aar/jar comprobados)</translation>
    </message>
    <message>
        <source>16KB 지원</source>
        <translation>Compatible con 16 KB</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>16KB 미지원</source>
        <translation>No compatible con 16 KB</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>확인 못함</source>
        <translation>No se ha podido comprobar</translation>
    </message>
    <message>
        <source>%1개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation type="vanished">%1 · no hay aar/jar en la caché de Gradle (compila una vez o usa «Resolver dependencias con Gradle» y vuelve a comprobar)</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>프로젝트 NDK · AGP</source>
        <translation>NDK · AGP del proyecto</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>Tamaño de página de 16 KB</translation>
    </message>
    <message>
        <source>의존성 aar/jar 의 64비트 .so (arm64-v8a · x86_64) ELF LOAD 정렬을 읽습니다. 앱이 직접 빌드하는 .so 는 산출물 검사(APK · AAB)에서 확인하세요.</source>
        <translation>Lee la alineación ELF LOAD de los .so de 64 bits (arm64-v8a · x86_64) de los aar/jar de dependencias. Los .so que compila la propia app se comprueban en Comprobación de artefactos (APK · AAB).</translation>
    </message>
    <message>
        <source>라이브러리 빌드 NDK</source>
        <translation>NDK de compilación de la biblioteca</translation>
    </message>
    <message>
        <source>각 .so 의 .note.android.ident 에 기록된 NDK 버전입니다. NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, 그보다 낮은 NDK 는 빌드 옵션을 줬을 때만 16KB 입니다 — 실제 지원 여부는 위 16KB 판정을 보세요.</source>
        <translation>Versión del NDK registrada en .note.android.ident de cada .so. NDK r28 y posterior compilan alineado a 16 KB por defecto; los NDK anteriores, solo con una opción de compilación — consulta arriba el resultado de 16 KB para saber si es compatible.</translation>
    </message>
    <message>
        <source>네이티브 라이브러리 %1개</source>
        <translation type="vanished">Bibliotecas nativas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n개 (확인한 aar/jar %1개 중)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>네이티브 라이브러리 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidNativeScan</name>
    <message>
        <source>선언 없음 (AGP 기본 NDK)</source>
        <translation>Sin declarar (NDK predeterminado de AGP)</translation>
    </message>
    <message>
        <source>zip 을 읽지 못했습니다 · %1</source>
        <translation>No se ha podido leer el zip · %1</translation>
    </message>
    <message>
        <source>확인 못함</source>
        <translation>No se ha podido comprobar</translation>
    </message>
    <message>
        <source>32비트만</source>
        <translation>Solo 32 bits</translation>
    </message>
    <message>
        <source>16KB 미만</source>
        <translation>Inferior a 16 KB</translation>
    </message>
</context>
<context>
    <name>AndroidOTADistribution</name>
    <message>
        <source>%1 이상</source>
        <translation>%1 o posterior</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1 o posterior</translation>
    </message>
    <message>
        <source>APK 파일만 기기에 바로 설치할 수 있습니다: %1</source>
        <translation>Solo los archivos APK se pueden instalar directamente en dispositivos: %1</translation>
    </message>
    <message>
        <source>APK URL을 https 주소로 입력하세요.</source>
        <translation>Escribe la URL del APK como dirección https.</translation>
    </message>
    <message>
        <source>APK URL은 https:// 로 시작하는 올바른 주소여야 합니다. Chrome 은 http 다운로드를 막거나 경고합니다.</source>
        <translation>La URL del APK debe ser una dirección válida que empiece por https://. Chrome bloquea las descargas http o avisa de ellas.</translation>
    </message>
    <message>
        <source>install.html 과 QR 코드 중 하나는 만들어야 합니다.</source>
        <translation>Genera al menos install.html o el código QR.</translation>
    </message>
    <message>
        <source>APK URL이 폴더 주소라서 APK 파일 이름을 붙여 씁니다. APK · install.html · QR 을 모두 그 폴더에 올리세요.</source>
        <translation>La URL del APK es una carpeta, así que se le añade el nombre del archivo APK. Sube el APK · install.html · QR a esa carpeta.</translation>
    </message>
    <message>
        <source>APK URL이 .apk 로 끝나지 않습니다. 업로드한 APK 파일의 정확한 주소인지 확인하세요.</source>
        <translation>La URL del APK no termina en .apk. Comprueba que es la dirección exacta del APK subido.</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>버전 %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <source>APK 내려받기</source>
        <translation>Descargar APK</translation>
    </message>
    <message>
        <source>설치 페이지 QR — 다른 기기 카메라로 스캔</source>
        <translation>QR de la página de instalación — escanéalo con la cámara de otro dispositivo</translation>
    </message>
    <message>
        <source>Android 기기의 Chrome 에서 버튼을 눌러 APK 를 내려받습니다.</source>
        <translation>Toca el botón en Chrome de un dispositivo Android para descargar el APK.</translation>
    </message>
    <message>
        <source>다운로드가 끝나면 알림이나 「다운로드」 에서 파일을 엽니다.</source>
        <translation>Cuando termine la descarga, abre el archivo desde la notificación o «Descargas».</translation>
    </message>
    <message>
        <source>「출처를 알 수 없는 앱」 허용을 묻으면 이 브라우저(또는 파일 앱)에 설치 권한을 허용합니다.</source>
        <translation>Si se pide permiso para «Instalar aplicaciones desconocidas», permite instalar a este navegador (o a la app Archivos).</translation>
    </message>
    <message>
        <source>이미 설치된 앱과 서명 키가 다르거나, 설치된 버전보다 versionCode 가 낮으면 업데이트되지 않습니다. 이때는 기존 앱을 지운 뒤 설치하세요.</source>
        <translation>No se actualiza si la app instalada tiene otra clave de firma o un versionCode mayor. En ese caso, desinstala la app y vuelve a instalar.</translation>
    </message>
    <message>
        <source>Play 프로텍트가 경고를 띄우면 「세부정보 더보기 › 무시하고 설치」 를 누르세요.</source>
        <translation>Si Play Protect muestra un aviso, toca «Más detalles › Instalar de todos modos».</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>필요 버전</source>
        <translation>Requiere</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>Creado</translation>
    </message>
</context>
<context>
    <name>AndroidOTAView</name>
    <message>
        <source>OTA 배포 파일 생성</source>
        <translation>Crear archivos de distribución OTA</translation>
    </message>
    <message>
        <source>APK로 설치 페이지(install.html)와 QR 코드를 만들어 APK 옆 「&lt;APK 이름&gt;_OTA」 폴더에 APK와 함께 둡니다. 폴더째 https 서버에 올리면 Android 기기 브라우저에서 내려받아 설치할 수 있습니다. AAB는 기기에 바로 설치할 수 없습니다.</source>
        <translation>Crea una página de instalación (install.html) y un código QR a partir de un APK y los guarda con el APK en una carpeta «&lt;nombre del APK&gt;_OTA» junto a él. Sube la carpeta entera a un servidor https para descargarla e instalarla desde el navegador de un dispositivo Android. Un AAB no se puede instalar directamente en dispositivos.</translation>
    </message>
    <message>
        <source>APK 파일을 끌어다 놓으세요</source>
        <translation>Arrastra aquí un archivo APK</translation>
    </message>
    <message>
        <source>앱 정보는 APK에서 자동으로 읽습니다</source>
        <translation>Los datos de la app se leen del APK</translation>
    </message>
    <message>
        <source>APK 선택…</source>
        <translation>Seleccionar APK…</translation>
    </message>
    <message>
        <source>다른 APK…</source>
        <translation>Otro APK…</translation>
    </message>
    <message>
        <source>APK 정보를 읽는 중…</source>
        <translation>Leyendo datos del APK…</translation>
    </message>
    <message>
        <source>APK에서 읽음 · 고칠 수 있음</source>
        <translation>Leído del APK · editable</translation>
    </message>
    <message>
        <source>비우면 APK 파일 이름</source>
        <translation>Vacío: nombre del archivo APK</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>https://files.example.com/app/ 또는 …/&lt;파일&gt;.apk</source>
        <translation>https://files.example.com/app/ o …/&lt;archivo&gt;.apk</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>Vacío: nombre de la app</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>조직 이름</source>
        <translation>Nombre de la organización</translation>
    </message>
    <message>
        <source>OTA 설치 파일을 만들 APK 를 선택하세요</source>
        <translation>Selecciona el APK para el que quieres crear archivos de instalación OTA</translation>
    </message>
    <message>
        <source>APK (*.apk *.APK)</source>
        <translation>APK (*.apk *.APK)</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.apk</source>
        <translation>&lt;archivo&gt;.apk</translation>
    </message>
    <message>
        <source>카메라로 찍으면 브라우저에서 설치 페이지가 열립니다</source>
        <translation>Escanéalo con una cámara para abrir la página de instalación en un navegador</translation>
    </message>
    <message>
        <source>카메라로 찍으면 APK 다운로드가 시작됩니다</source>
        <translation>Escanéalo con una cámara para empezar a descargar el APK</translation>
    </message>
    <message>
        <source>설치 페이지 주소</source>
        <translation>Dirección de la página de instalación</translation>
    </message>
    <message>
        <source>APK 주소</source>
        <translation>Dirección del APK</translation>
    </message>
    <message>
        <source>서버에 올릴 파일 · %1</source>
        <translation>Archivos que subir al servidor · %1</translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>APK 옆 「&lt;APK 이름&gt;_OTA」 폴더에 APK와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.</source>
        <translation>Crea el APK y los archivos de instalación en una carpeta «&lt;nombre del APK&gt;_OTA» junto al APK (%1). Los archivos con el mismo nombre se sobrescriben.</translation>
    </message>
</context>
<context>
    <name>AndroidOTAWriter</name>
    <message>
        <source>AAB 는 기기에 바로 설치할 수 없습니다. 같은 빌드의 APK(예: universal APK)를 선택하세요.</source>
        <translation>Un AAB no se puede instalar directamente en dispositivos. Selecciona un APK de la misma compilación (p. ej., un APK universal).</translation>
    </message>
    <message>
        <source>APK 파일만 받습니다: %1</source>
        <translation>Solo se admiten archivos APK: %1</translation>
    </message>
    <message>
        <source>APK 정보를 읽지 못했습니다 (Android SDK build-tools 가 필요합니다) — 아래 값을 직접 입력하세요.</source>
        <translation>No se han podido leer los datos del APK (se necesitan las build-tools del Android SDK) — escribe los valores de abajo.</translation>
    </message>
    <message>
        <source>APK 파일을 선택하세요.</source>
        <translation>Selecciona un archivo APK.</translation>
    </message>
    <message>
        <source>APK 정보를 읽는 중입니다.</source>
        <translation>Leyendo los datos del APK.</translation>
    </message>
    <message>
        <source>APK 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.</source>
        <translation>No se han podido leer los datos del APK: %1 — escribe los valores de abajo.</translation>
    </message>
    <message>
        <source>패키지 이름을 입력하세요.</source>
        <translation>Escribe el nombre de paquete.</translation>
    </message>
    <message>
        <source>APK 주소 복사됨</source>
        <translation>Dirección del APK copiada</translation>
    </message>
    <message>
        <source>서명 검증에 실패한 APK 는 기기에 설치되지 않습니다.</source>
        <translation>Un APK que no supera la verificación de firma no se instala en los dispositivos.</translation>
    </message>
    <message>
        <source>testOnly APK 는 브라우저로 내려받아 설치할 수 없습니다 (adb install -t 만 가능).</source>
        <translation>Un APK testOnly no se puede descargar e instalar desde un navegador (solo con adb install -t).</translation>
    </message>
    <message>
        <source>디버그 키로 서명돼 있습니다. 릴리스 키로 서명한 앱이 설치된 기기에는 업데이트로 설치되지 않습니다.</source>
        <translation>Firmado con una clave de depuración. No se instalará como actualización en dispositivos que tengan la app firmada con una clave de release.</translation>
    </message>
</context>
<context>
    <name>AndroidResourceTable</name>
    <message>
        <source>리소스 표(resources.arsc)가 잘려 있습니다</source>
        <translation>La tabla de recursos (resources.arsc) está truncada</translation>
    </message>
    <message>
        <source>리소스 표(resources.arsc) 형식이 아닙니다</source>
        <translation>No es una tabla de recursos (resources.arsc)</translation>
    </message>
</context>
<context>
    <name>AndroidToolchain</name>
    <message>
        <source>SDK 경로에 줄바꿈이 들어 있어 local.properties 에 쓰지 않았습니다</source>
        <translation>La ruta del SDK contiene un salto de línea; no se ha escrito en local.properties</translation>
    </message>
    <message>
        <source>local.properties 가 UTF-8 텍스트가 아니라 바꾸지 않았습니다: %1</source>
        <translation>local.properties no es texto UTF-8; no se ha cambiado: %1</translation>
    </message>
    <message>
        <source>## Dovenrik 가 생성한 파일입니다. 버전 관리에 넣지 마세요.</source>
        <translation>## Archivo generado por Dovenrik. No lo añadas al control de versiones.</translation>
    </message>
    <message>
        <source>local.properties 를 쓰지 못했습니다: %1</source>
        <translation>No se ha podido escribir local.properties: %1</translation>
    </message>
    <message>
        <source>프로젝트 gradlew</source>
        <translation>gradlew del proyecto</translation>
    </message>
    <message>
        <source>Wrapper 배포판 (~/.gradle)</source>
        <translation>Distribución del wrapper (~/.gradle)</translation>
    </message>
    <message>
        <source>기본 위치 (~/Library/Android/sdk)</source>
        <translation>Ubicación predeterminada (~/Library/Android/sdk)</translation>
    </message>
    <message>
        <source>기본 위치 (~/Android/Sdk)</source>
        <translation>Ubicación predeterminada (~/Android/Sdk)</translation>
    </message>
    <message>
        <source>휴지통으로 옮겼습니다</source>
        <translation type="vanished">se han movido a la Papelera</translation>
    </message>
    <message>
        <source>정리했습니다</source>
        <translation type="vanished">se han limpiado</translation>
    </message>
    <message>
        <source>외 %1개</source>
        <translation type="vanished">%1 más</translation>
    </message>
    <message>
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %1개는 바로 삭제했습니다 (복구 불가): </source>
        <translation type="vanished">⚠️ En un volumen sin Papelera, %1 elementos se han eliminado directamente (no se pueden recuperar): </translation>
    </message>
    <message>
        <source>Debian 패키지 (/usr/lib/android-sdk)</source>
        <translation>Paquete Debian (/usr/lib/android-sdk)</translation>
    </message>
    <message>
        <source>시간 초과 (%1초) — %2 종료했습니다
</source>
        <extracomment>%2 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="vanished">Tiempo agotado (%1 s) — se ha detenido %2
</translation>
    </message>
    <message numerus="yes">
        <source>시간 초과 (%n초) — %1 종료했습니다
</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>외 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %n개는 바로 삭제했습니다 (복구 불가): %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidToolsController</name>
    <message>
        <source>❌ 데몬 종료 실패: </source>
        <translation>❌ Error al detener los daemons: </translation>
    </message>
    <message>
        <source>✅ gradlew --stop 완료</source>
        <translation>✅ gradlew --stop completado</translation>
    </message>
    <message>
        <source>⚠️ 빌드가 실행 중이라 Gradle 캐시를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ Hay una compilación en curso; no se han limpiado las cachés de Gradle — inténtalo de nuevo cuando termine</translation>
    </message>
    <message>
        <source>❌ 캐시 정리 실패: </source>
        <translation>❌ Error al limpiar las cachés: </translation>
    </message>
    <message>
        <source>⚠️ 정리할 Gradle 캐시가 없습니다: </source>
        <translation>⚠️ No hay cachés de Gradle que limpiar: </translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 %1: %2</source>
        <translation type="vanished">✅ Cachés de Gradle: %1 — %2</translation>
    </message>
    <message>
        <source>⚠️ 이 프로젝트 빌드가 실행 중이라 빌드 폴더를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ Hay una compilación de este proyecto en curso; no se han limpiado las carpetas de compilación — inténtalo de nuevo cuando termine</translation>
    </message>
    <message>
        <source>⚠️ 저장 폴더(산출물)가 들어 있어 건너뛰었습니다: </source>
        <translation>⚠️ Omitida porque contiene una carpeta de salida (artefactos): </translation>
    </message>
    <message>
        <source>❌ 빌드 폴더 정리 실패: </source>
        <translation>❌ Error al limpiar las carpetas de compilación: </translation>
    </message>
    <message>
        <source>⚠️ 빌드 폴더가 이미 없습니다 — 다시 읽습니다</source>
        <translation>⚠️ Las carpetas de compilación ya no existen — se vuelve a leer</translation>
    </message>
    <message>
        <source>✅ 프로젝트 빌드 폴더 %1개를 %2</source>
        <translation type="vanished">✅ %1 carpetas de compilación del proyecto: %2</translation>
    </message>
    <message>
        <source>Android SDK 폴더(platforms, build-tools 가 있는 곳)를 선택하세요</source>
        <translation>Selecciona la carpeta del Android SDK (la que contiene platforms y build-tools)</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>⚠️ 프로젝트를 먼저 선택하세요.</source>
        <translation>⚠️ Selecciona primero un proyecto.</translation>
    </message>
    <message>
        <source>❌ local.properties 쓰기 실패: </source>
        <translation>❌ Error al escribir local.properties: </translation>
    </message>
    <message>
        <source>✅ local.properties 에 sdk.dir=%1 기록</source>
        <translation>✅ sdk.dir=%1 escrito en local.properties</translation>
    </message>
    <message>
        <source>· bundletool %1 내려받는 중… (%2)</source>
        <translation>· Descargando bundletool %1… (%2)</translation>
    </message>
    <message>
        <source>⏹ bundletool 내려받기를 취소했습니다</source>
        <translation>⏹ Descarga de bundletool cancelada</translation>
    </message>
    <message>
        <source>❌ bundletool 내려받기 실패: </source>
        <translation>❌ Error al descargar bundletool: </translation>
    </message>
    <message>
        <source>✅ bundletool %1 내려받기 완료: %2</source>
        <translation>✅ bundletool %1 descargado: %2</translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool-all-&lt;버전&gt;.jar 를 선택하세요</source>
        <translation>Selecciona el bundletool-all-&lt;versión&gt;.jar que se ejecuta con java -jar</translation>
    </message>
    <message>
        <source>· bundletool jar 지정: </source>
        <translation>· jar de bundletool indicado: </translation>
    </message>
    <message>
        <source>· bundletool 직접 지정을 해제했습니다 — 기본 위치의 jar 를 씁니다</source>
        <translation>· Se ha quitado el bundletool propio — se usa el jar de la ubicación predeterminada</translation>
    </message>
    <message>
        <source>지정한 jar 가 없습니다: </source>
        <translation>El jar indicado no existe: </translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool jar 가 아닙니다 (Main-Class 없음): </source>
        <translation>No es un jar de bundletool ejecutable con java -jar (sin Main-Class): </translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>버전 확인 실패</source>
        <translation>Error al comprobar la versión</translation>
    </message>
    <message>
        <source>작업 중…</source>
        <translation>Trabajando…</translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 휴지통으로 옮겼습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 정리했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 빌드 폴더 %n개를 휴지통으로 옮겼습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 빌드 폴더 %n개를 정리했습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidToolsView</name>
    <message>
        <source>앱 빌드 탭에서 프로젝트를 선택하면 프로젝트별 정보가 표시됩니다.</source>
        <translation>Selecciona un proyecto en la pestaña Compilación de apps para ver sus datos.</translation>
    </message>
    <message>
        <source>휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제).</source>
        <translation>Se puede recuperar hasta vaciar la Papelera (en volúmenes sin Papelera se elimina directamente).</translation>
    </message>
    <message>
        <source>저장 폴더(산출물)가 들어 있어 건너뜁니다: </source>
        <translation>Se omite porque contiene una carpeta de salida (artefactos): </translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 Gradle · AGP · Kotlin · Java · SDK 버전을 표시합니다.</source>
        <translation>Selecciona un proyecto para ver sus versiones de Gradle · AGP · Kotlin · Java · SDK.</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>모듈을 선택하면 표시됩니다.</source>
        <translation>Se muestra al seleccionar un módulo.</translation>
    </message>
    <message>
        <source>설치됨</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>JDK (선택)</source>
        <translation>JDK (seleccionado)</translation>
    </message>
    <message>
        <source>프로젝트 없음</source>
        <translation>Sin proyecto</translation>
    </message>
    <message>
        <source>gradlew 없음 (시스템 gradle 사용)</source>
        <translation>Sin gradlew (usa el gradle del sistema)</translation>
    </message>
    <message>
        <source>JDK %1~%2</source>
        <translation>JDK %1–%2</translation>
    </message>
    <message>
        <source>검색 중…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>실행 중 %1개</source>
        <translation type="vanished">En ejecución: %1</translation>
    </message>
    <message>
        <source>실행 중인 데몬 없음</source>
        <translation>No hay daemons en ejecución</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 데몬을 종료할 수 없습니다</source>
        <translation>No se pueden detener los daemons mientras se compila este proyecto</translation>
    </message>
    <message>
        <source>이 프로젝트 Gradle 버전의 데몬을 모두 종료합니다</source>
        <translation>Detiene todos los daemons de la versión de Gradle de este proyecto</translation>
    </message>
    <message>
        <source>계산 중…</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>빌드 중에는 캐시를 지울 수 없습니다</source>
        <translation>No se pueden borrar las cachés durante una compilación</translation>
    </message>
    <message>
        <source>찾지 못함</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>출처: </source>
        <translation>Origen: </translation>
    </message>
    <message>
        <source>local.properties 의 sdk.dir, ANDROID_HOME, ANDROID_SDK_ROOT, %1 순으로 찾습니다. Android Studio 로 SDK 를 설치하거나 폴더를 직접 지정하세요.</source>
        <translation>Busca en sdk.dir de local.properties, ANDROID_HOME, ANDROID_SDK_ROOT y %1, por este orden. Instala el SDK con Android Studio o indica la carpeta.</translation>
    </message>
    <message>
        <source> 외 </source>
        <translation type="vanished"> + </translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 확인합니다.</source>
        <translation>Se comprueba al seleccionar un proyecto.</translation>
    </message>
    <message>
        <source>local.properties 가 없습니다. Gradle 이 SDK 를 못 찾으면 빌드가 실패합니다.</source>
        <translation>No hay local.properties. Si Gradle no encuentra el SDK, la compilación falla.</translation>
    </message>
    <message>
        <source>local.properties 에 sdk.dir 이 없습니다.</source>
        <translation>local.properties no tiene sdk.dir.</translation>
    </message>
    <message>
        <source>sdk.dir 이 존재하지 않는 경로를 가리킵니다: </source>
        <translation>sdk.dir apunta a una ruta que no existe: </translation>
    </message>
    <message>
        <source>내려받는 중에는 다시 확인하지 않습니다</source>
        <translation>No se vuelve a comprobar durante la descarga</translation>
    </message>
    <message>
        <source>확인하는 중입니다</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>bundletool jar 다시 확인</source>
        <translation>Volver a comprobar el jar de bundletool</translation>
    </message>
    <message>
        <source>AAB 산출물 검사와 기기 설치(universal APK 만들기)에 씁니다.</source>
        <translation>Se usa para comprobar artefactos AAB e instalar en dispositivos (crear APK universales).</translation>
    </message>
    <message>
        <source>내려받는 중입니다… 끝나면 다시 확인합니다.</source>
        <translation>Descargando… se vuelve a comprobar al terminar.</translation>
    </message>
    <message>
        <source>AAB 산출물 검사 일부와 AAB 기기 설치에 필요합니다. 내려받거나 bundletool-all jar 를 직접 지정하세요.</source>
        <translation>Necesario para algunas comprobaciones de artefactos AAB y para instalar AAB en dispositivos. Descárgalo o indica un jar bundletool-all.</translation>
    </message>
    <message>
        <source>다시 내려받기 (≈32 MB)</source>
        <translation>Volver a descargar (≈32 MB)</translation>
    </message>
    <message>
        <source>내려받기 (≈32 MB)</source>
        <translation>Descargar (≈32 MB)</translation>
    </message>
    <message>
        <source>내려받는 중입니다</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation>Tras descargarlo, se comprueba con java -jar … version y se sustituye.</translation>
    </message>
    <message>
        <source> · 받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation type="vanished"> · tras descargarlo, se comprueba con java -jar … version y se sustituye.</translation>
    </message>
    <message>
        <source> 받음</source>
        <translation type="vanished"> descargado</translation>
    </message>
    <message>
        <source>지정 안 함 · 기본 위치의 jar 를 씁니다</source>
        <translation>Sin indicar · usa el jar de la ubicación predeterminada</translation>
    </message>
    <message>
        <source> · 기본 위치의 jar 를 대신 씁니다.</source>
        <translation type="vanished"> · se usa en su lugar el jar de la ubicación predeterminada.</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 build · .gradle 폴더 용량을 표시합니다.</source>
        <translation>Selecciona un proyecto para ver el tamaño de sus carpetas build · .gradle.</translation>
    </message>
    <message>
        <source>build · .gradle 폴더를 찾는 중…</source>
        <translation>Buscando carpetas build · .gradle…</translation>
    </message>
    <message>
        <source>정리할 build · .gradle 폴더가 없습니다.</source>
        <translation>No hay carpetas build · .gradle que limpiar.</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 정리할 수 없습니다</source>
        <translation>No se puede limpiar mientras se compila este proyecto</translation>
    </message>
    <message>
        <source>새로고침이 끝난 뒤 정리할 수 있습니다</source>
        <translation>Se podrá limpiar cuando termine la actualización</translation>
    </message>
    <message>
        <source>모든 폴더에 저장 폴더(산출물)가 들어 있어 정리할 폴더가 없습니다</source>
        <translation>Todas las carpetas contienen una carpeta de salida (artefactos); no hay nada que limpiar</translation>
    </message>
    <message>
        <source>루트·모듈(중첩 모듈 포함)의 build 폴더와 .gradle 을 휴지통으로 옮깁니다 (저장 폴더가 든 폴더는 건너뜀)</source>
        <translation>Mueve a la Papelera las carpetas build de la raíz y de los módulos (también anidados) y .gradle (omite las que contienen una carpeta de salida)</translation>
    </message>
    <message>
        <source>아직 실행한 작업이 없습니다.</source>
        <translation>Aún no se ha ejecutado ningún trabajo.</translation>
    </message>
    <message>
        <source>경로 복사</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Gradle 캐시를 휴지통으로 옮길까요?</source>
        <translation>¿Mover las cachés de Gradle a la Papelera?</translation>
    </message>
    <message>
        <source>휴지통으로 이동</source>
        <translation>Mover a la Papelera</translation>
    </message>
    <message>
        <source>프로젝트 빌드 폴더를 휴지통으로 옮길까요?</source>
        <translation>¿Mover las carpetas de compilación del proyecto a la Papelera?</translation>
    </message>
    <message>
        <source>사용 중인 버전</source>
        <translation>Versión en uso</translation>
    </message>
    <message>
        <source>프로젝트 정리</source>
        <translation>Limpieza del proyecto</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>빌드 환경</source>
        <translation>Entorno de compilación</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>그 외 플러그인</source>
        <translation>Otros plugins</translation>
    </message>
    <message>
        <source>설치된 Gradle</source>
        <translation>Gradle instalado</translation>
    </message>
    <message>
        <source>gradlew --stop</source>
        <translation>gradlew --stop</translation>
    </message>
    <message>
        <source>데몬</source>
        <translation>Daemons</translation>
    </message>
    <message>
        <source>캐시 휴지통으로</source>
        <translation>Cachés a la Papelera</translation>
    </message>
    <message>
        <source>캐시</source>
        <translation>Cachés</translation>
    </message>
    <message>
        <source>SDK 경로</source>
        <translation>Ruta del SDK</translation>
    </message>
    <message>
        <source>sdk.dir 쓰기</source>
        <translation>Escribir sdk.dir</translation>
    </message>
    <message>
        <source>감지된 SDK 경로로 local.properties 의 sdk.dir 을 씁니다</source>
        <translation>Escribe la ruta del SDK detectada en sdk.dir de local.properties</translation>
    </message>
    <message>
        <source>SDK 폴더 직접 지정…</source>
        <translation>Seleccionar carpeta del SDK…</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>버전 확인 실패</source>
        <translation>Error al comprobar la versión</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>내려받기를 멈춥니다 (이미 받아 둔 jar 는 그대로 둡니다)</source>
        <translation>Detiene la descarga (conserva el jar ya descargado)</translation>
    </message>
    <message>
        <source>내려받기</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>직접 지정…</source>
        <translation>Seleccionar…</translation>
    </message>
    <message>
        <source>내려받는 중에는 바꿀 수 없습니다</source>
        <translation>No se puede cambiar durante la descarga</translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool-all jar 를 고릅니다 (복사하지 않습니다)</source>
        <translation>Selecciona un jar bundletool-all que se ejecute con java -jar (no se copia)</translation>
    </message>
    <message>
        <source>직접 지정 해제</source>
        <translation>Quitar jar propio</translation>
    </message>
    <message>
        <source>직접 지정</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>저장 폴더 포함 · 건너뜀</source>
        <translation>Contiene una carpeta de salida · se omite</translation>
    </message>
    <message>
        <source>앱 빌드(iOS · Android)의 저장 폴더나 대기열 작업의 산출물 폴더가 이 안에 있어 휴지통으로 옮기지 않습니다 (산출물 · mapping.txt 는 다시 만들 수 없습니다)</source>
        <translation>Contiene una carpeta de salida de Compilación de apps (iOS · Android) o la carpeta de artefactos de un trabajo en cola; no se mueve a la Papelera (los artefactos · mapping.txt no se pueden volver a generar)</translation>
    </message>
    <message>
        <source>빌드 폴더 휴지통으로</source>
        <translation>Carpetas de compilación a la Papelera</translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 %1.</source>
        <translation type="vanished">No se ha encontrado Gradle. Usa el gradlew del proyecto o %1.</translation>
    </message>
    <message>
        <source>gradlew 없음</source>
        <translation>Sin gradlew</translation>
    </message>
    <message>
        <source>%1 daemon 로그 폴더(%2)를 휴지통으로 옮깁니다. 휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제). 다음 빌드에서 의존성을 다시 내려받아 시간이 오래 걸립니다.</source>
        <extracomment>%1 is a folder with its particle: &quot;~/.gradle/caches 와&quot;.</extracomment>
        <translation>Mueve %1 y la carpeta de registros del daemon (%2) a la Papelera. Se puede recuperar hasta vaciar la Papelera (en volúmenes sin Papelera se elimina directamente). La próxima compilación volverá a descargar las dependencias y tardará más.</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 이상이 필요합니다. 선택한 JDK 는 %3 입니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 necesita JDK %2 o posterior. El JDK seleccionado es %3.</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 admite hasta JDK %2. Puede fallar con el JDK %3 seleccionado.</translation>
    </message>
    <message>
        <source>Java target %1 보다 낮은 JDK %2 선택돼 있습니다.</source>
        <extracomment>%2 is the JDK&apos;s version with its particle: &quot;17 이&quot;.</extracomment>
        <translation>Está seleccionado el JDK %2, inferior al target de Java %1.</translation>
    </message>
    <message>
        <source>%1 daemon 로그를 휴지통으로 옮깁니다</source>
        <extracomment>%1 is a folder with its particle: &quot;~/.gradle/caches 와&quot;.</extracomment>
        <translation>Mueve %1 y los registros del daemon a la Papelera</translation>
    </message>
    <message>
        <source>GitHub google/bundletool %1 릴리스의 %2 %3 에 받습니다</source>
        <extracomment>%2 is the file&apos;s name with its particle: &quot;bundletool-all.jar 를&quot;.</extracomment>
        <translation>Descarga %2 de la versión %1 de GitHub google/bundletool en %3</translation>
    </message>
    <message numerus="yes">
        <source>실행 중 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> 외 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 받음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 기본 위치의 jar 를 대신 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>산출물 검사 도구가 아직 연결되지 않았습니다</source>
        <translation>La herramienta de comprobación de artefactos aún no está conectada</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>시스템 언어 사용</source>
        <translation>Usar el idioma del sistema</translation>
    </message>
</context>
<context>
    <name>AppStoreUploader</name>
    <message>
        <source>알 수 없는 altool 오류</source>
        <translation>Error de altool desconocido</translation>
    </message>
    <message>
        <source>altool 오류</source>
        <translation>Error de altool</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정(Accounts)에 로그인된 Apple ID 가 API 키 업로드를 방해할 수 있습니다. 빌드용 Mac 에서는 계정을 비우고 API 키만 쓰세요.</source>
        <translation>Un Apple ID con sesión iniciada en Xcode › Ajustes › Cuentas (Accounts) puede interferir en las subidas con clave de API. En un Mac de compilación, quita las cuentas y usa solo la clave de API.</translation>
    </message>
    <message>
        <source>App Store Connect › 사용자 및 액세스 › 통합에서 만든 팀(Team) API 키인지 확인하세요 (개인 키는 실패로 보고됨). 키 역할이 Developer 로 안 되면 App Manager 로 바꿔 보세요.</source>
        <translation>Comprueba que sea una clave de API de equipo (Team) creada en App Store Connect › Usuarios y acceso › Integraciones (las claves individuales dan error). Si el rol Developer no funciona, prueba con App Manager.</translation>
    </message>
    <message>
        <source>업로드 뒤 오류(무시): %1</source>
        <translation>Error tras la subida (ignorado): %1</translation>
    </message>
    <message>
        <source>altool 종료 코드 %1 (전송 완료 표시가 있어 업로드 완료로 봄)</source>
        <translation>Código de salida de altool %1 (se da por subido: hay indicación de transferencia completada)</translation>
    </message>
    <message>
        <source>altool 종료 코드 %1</source>
        <translation>Código de salida de altool %1</translation>
    </message>
    <message>
        <source>altool 출력에 검증 성공 표시(No errors validating …)가 없습니다.</source>
        <translation>La salida de altool no indica validación correcta (No errors validating …).</translation>
    </message>
    <message>
        <source>altool 출력에 성공 표시(Delivery UUID · UPLOAD SUCCEEDED · No errors …)가 없습니다. App Store Connect 에서 빌드를 확인하세요.</source>
        <translation>La salida de altool no indica éxito (Delivery UUID · UPLOAD SUCCEEDED · No errors …). Comprueba la compilación en App Store Connect.</translation>
    </message>
    <message>
        <source>전송 완료 표시가 있어 빌드가 이미 App Store Connect 에 올라갔을 수 있습니다. 다시 올리기 전에 TestFlight 에서 확인하세요.</source>
        <translation>Hay indicación de transferencia completada; puede que la compilación ya esté en App Store Connect. Compruébalo en TestFlight antes de volver a subirla.</translation>
    </message>
    <message>
        <source>xcodebuild 종료 코드 %1</source>
        <translation>Código de salida de xcodebuild %1</translation>
    </message>
    <message>
        <source>xcodebuild 가 EXPORT FAILED 로 끝났습니다</source>
        <translation>xcodebuild ha terminado con EXPORT FAILED</translation>
    </message>
    <message>
        <source>업로드용 ExportOptions 를 만들지 못했습니다</source>
        <translation>No se ha podido crear ExportOptions para la subida</translation>
    </message>
    <message>
        <source>App Store Connect API 키 ID 형식을 확인하세요: %1</source>
        <translation>Comprueba el formato del ID de la clave de API de App Store Connect: %1</translation>
    </message>
    <message>
        <source>API 키 파일(.p8)을 읽을 수 없습니다: %1</source>
        <translation>No se puede leer el archivo de la clave de API (.p8): %1</translation>
    </message>
    <message>
        <source>API 키 파일을 private_keys 폴더에 복사하지 못했습니다: %1</source>
        <translation>No se ha podido copiar el archivo de la clave de API a la carpeta private_keys: %1</translation>
    </message>
    <message>
        <source>App Store Connect API 키 ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 확인하세요.</source>
        <translation>El ID de la clave de API de App Store Connect está vacío. Revisa la clave de API en pestaña Perfiles › Descargar perfiles.</translation>
    </message>
    <message>
        <source>App Store 업로드 완료</source>
        <translation>Subida a App Store completada</translation>
    </message>
    <message>
        <source>App Store 업로드 완료 · Delivery %1</source>
        <translation>Subida a App Store completada · Delivery %1</translation>
    </message>
    <message>
        <source>App Store 검증 통과</source>
        <translation>Validación de App Store superada</translation>
    </message>
    <message>
        <source>검증 실패</source>
        <translation>Error de validación</translation>
    </message>
    <message>
        <source>업로드 실패</source>
        <translation>Error de subida</translation>
    </message>
    <message>
        <source> · 원인을 알 수 없습니다</source>
        <translation type="vanished"> · causa desconocida</translation>
    </message>
    <message>
        <source>altool 새 엔진(Xcode 26)의 알려진 버그일 수 있습니다 (409 &apos;bundle identifier cannot be changed&apos; · -19237 &apos;Failed to determine the appleID&apos;). 옛 엔진(--use-old-altool)으로 다시 올리거나 xcodebuild 방식으로 업로드하세요.</source>
        <translation>Puede ser un error conocido del nuevo motor de altool (Xcode 26) (409 &apos;bundle identifier cannot be changed&apos; · -19237 &apos;Failed to determine the appleID&apos;). Vuelve a subirla con el motor antiguo (--use-old-altool) o con xcodebuild.</translation>
    </message>
    <message>
        <source>업로드: 검증 중…</source>
        <translation>Subida: validando…</translation>
    </message>
    <message>
        <source>· App Store 검증 통과 · 업로드를 시작합니다</source>
        <translation>· Validación de App Store superada · empieza la subida</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>No se ha podido crear la carpeta de trabajo: %1</translation>
    </message>
    <message>
        <source>ExportOptions-upload 를 쓰지 못했습니다: %1</source>
        <translation>No se ha podido escribir ExportOptions-upload: %1</translation>
    </message>
    <message>
        <source>업로드 폴더를 만들지 못했습니다: %1</source>
        <translation>No se ha podido crear la carpeta de subida: %1</translation>
    </message>
    <message>
        <source>App Store Connect Issuer ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 확인하세요.</source>
        <translation>El Issuer ID de App Store Connect está vacío. Revisa la clave de API en pestaña Perfiles › Descargar perfiles.</translation>
    </message>
    <message>
        <source>altool (옛 엔진)</source>
        <translation>altool (motor antiguo)</translation>
    </message>
    <message>
        <source> · 검증 후 업로드</source>
        <translation> · validar y subir</translation>
    </message>
    <message>
        <source>업로드: App Store · %1%2…</source>
        <translation>Subida: App Store · %1%2…</translation>
    </message>
    <message>
        <source>⏹ App Store 업로드를 취소했습니다.</source>
        <translation>⏹ Subida a App Store cancelada.</translation>
    </message>
    <message>
        <source>업로드할 IPA 파일이 없습니다: %1</source>
        <translation>No hay ningún archivo IPA que subir: %1</translation>
    </message>
    <message>
        <source>업로드: App Store · xcodebuild…</source>
        <translation>Subida: App Store · xcodebuild…</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다 (%2). App Store 업로드에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>No se ha encontrado %1 (%2). Para subir a App Store se necesita un Mac con Xcode instalado.</translation>
    </message>
    <message>
        <source>%1 · 원인을 알 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppearanceMenu</name>
    <message>
        <source>테마</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>메인 테마</source>
        <translation>Tema principal</translation>
    </message>
    <message>
        <source>시스템 설정</source>
        <translation>Ajuste del sistema</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>라이트</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>다크</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>AppleAPIKeyGuide</name>
    <message>
        <source>App Store Connect 에 로그인</source>
        <translation>Iniciar sesión en App Store Connect</translation>
    </message>
    <message>
        <source> → Account Holder 또는 Admin 계정으로 로그인</source>
        <translation type="vanished"> → Inicia sesión con una cuenta Account Holder o Admin</translation>
    </message>
    <message>
        <source>Account Holder 또는 Admin 역할의 계정이 필요합니다. 아래 「App Store Connect 열기」 로 키 화면에 바로 갈 수 있습니다.</source>
        <translation>Se necesita una cuenta con el rol Account Holder o Admin. «Abrir App Store Connect», abajo, lleva directamente a la página de claves.</translation>
    </message>
    <message>
        <source>App Store Connect 열기</source>
        <translation>Abrir App Store Connect</translation>
    </message>
    <message>
        <source>사용자 및 액세스 › 통합 › App Store Connect API</source>
        <translation>Usuarios y acceso › Integraciones › API de App Store Connect</translation>
    </message>
    <message>
        <source>사용자 및 액세스 › 통합 › App Store Connect API → 「팀 키」 열기</source>
        <translation>Usuarios y acceso › Integraciones › API de App Store Connect → abrir «Claves de equipo»</translation>
    </message>
    <message>
        <source>위쪽 「통합(Integrations)」 탭에서 왼쪽 목록의 「App Store Connect API」 를 고르고 「팀 키(Team Keys)」 를 엽니다. </source>
        <translation>En la pestaña «Integraciones» (Integrations) de arriba, elige «API de App Store Connect» en la lista de la izquierda y abre «Claves de equipo» (Team Keys). </translation>
    </message>
    <message>
        <source>처음이라면 Account Holder 가 「액세스 요청」 을 한 번 해야 키를 만들 수 있습니다.</source>
        <translation>La primera vez, el Account Holder debe «Solicitar acceso» una vez para poder crear claves.</translation>
    </message>
    <message>
        <source>API 키 화면 열기</source>
        <translation>Abrir página de claves de API</translation>
    </message>
    <message>
        <source>키 생성 (+ 또는 「API 키 생성」)</source>
        <translation>Generar una clave (+ o «Generar clave de API»)</translation>
    </message>
    <message>
        <source>팀 키 › 「+」(API 키 생성) → 이름 입력 · 역할 「Admin」 → 「생성」</source>
        <translation>Claves de equipo › «+» (Generar clave de API) → escribe un nombre · rol «Admin» → «Generar»</translation>
    </message>
    <message>
        <source>이름은 알아보기 쉽게(예: Dovenrik) 적고, 액세스 역할은 「Admin」 을 고르세요. </source>
        <translation>Ponle un nombre fácil de reconocer (p. ej., Dovenrik) y elige el rol de acceso «Admin». </translation>
    </message>
    <message>
        <source>프로파일 조회에는 보통 Admin 이 필요하고, App Store 업로드만 할 키라면 App Manager 도 됩니다.</source>
        <translation>Para consultar perfiles suele hacer falta Admin; para una clave que solo sube a App Store, basta con App Manager.</translation>
    </message>
    <message>
        <source>.p8 파일 내려받기</source>
        <translation>Descargar el archivo .p8</translation>
    </message>
    <message>
        <source>새 키 줄 › 「API 키 다운로드」 → AuthKey_&lt;Key ID&gt;.p8 저장 (한 번만 받을 수 있음)</source>
        <translation>Fila de la nueva clave › «Descargar clave de API» → guarda AuthKey_&lt;Key ID&gt;.p8 (solo se puede descargar una vez)</translation>
    </message>
    <message>
        <source>목록의 새 키 줄에서 「API 키 다운로드」 를 누르면 AuthKey_&lt;Key ID&gt;.p8 파일을 받습니다. </source>
        <translation>Haz clic en «Descargar clave de API» en la fila de la nueva clave para obtener el archivo AuthKey_&lt;Key ID&gt;.p8. </translation>
    </message>
    <message>
        <source>이 파일은 **한 번만** 받을 수 있으니 안전한 곳에 보관하세요. 잃어버리면 키를 폐기하고 새로 만들어야 합니다.</source>
        <translation>Este archivo **solo se puede descargar una vez**: guárdalo en un lugar seguro. Si lo pierdes, tendrás que revocar la clave y crear otra.</translation>
    </message>
    <message>
        <source>Issuer ID · Key ID 복사</source>
        <translation>Copiar Issuer ID · Key ID</translation>
    </message>
    <message>
        <source>팀 키 목록 위의 Issuer ID · 키 줄의 Key ID 복사 → 이 화면에 입력하고 .p8 고르기</source>
        <translation>Copia el Issuer ID de encima de la lista Claves de equipo · el Key ID de la fila de la clave → escríbelos aquí y selecciona el .p8</translation>
    </message>
    <message>
        <source>Issuer ID 는 팀 키 목록 **위쪽**에 있고(「복사」 버튼), Key ID 는 목록에서 키 이름 옆 열에 있습니다. </source>
        <translation>El Issuer ID está **encima** de la lista Claves de equipo (botón «Copiar»); el Key ID está en la columna junto al nombre de la clave. </translation>
    </message>
    <message>
        <source>Key ID 는 .p8 파일 이름(AuthKey_ 뒤)과 같아서, 파일을 고르면 자동으로 채워집니다.</source>
        <translation>El Key ID coincide con el nombre del archivo .p8 (tras AuthKey_), así que se rellena al seleccionar el archivo.</translation>
    </message>
    <message>
        <source>API 키(.p8) 만드는 방법 · 값 위치</source>
        <translation>Cómo crear una clave de API (.p8) · dónde están los valores</translation>
    </message>
    <message>
        <source>단계를 누르면 자세한 설명과 바로 가는 버튼이 펼쳐집니다.</source>
        <translation>Haz clic en un paso para ver los detalles y un botón que lleva allí.</translation>
    </message>
    <message>
        <source>개인 키(Individual Keys)가 아니라 팀 키(Team Keys)를 쓰세요. 개인 키로는 App Store 업로드(altool)를 할 수 없습니다.</source>
        <translation>Usa una clave de equipo (Team Keys), no una clave individual (Individual Keys). Con una clave individual no se puede subir a App Store (altool).</translation>
    </message>
    <message>
        <source>Team ID (선택)</source>
        <translation>Team ID (opcional)</translation>
    </message>
    <message>
        <source>Apple Developer › 계정 › 멤버십 세부 사항의 「팀 ID」 (영문·숫자 10자리) 입니다. 비워 두면 키를 저장할 때 Apple 에서 읽어 채웁니다.</source>
        <translation>Es el «ID de equipo» (10 letras y cifras) de Apple Developer › Cuenta › Detalles de la membresía. Si se deja vacío, se lee de Apple al guardar la clave.</translation>
    </message>
    <message>
        <source>Team ID 확인</source>
        <translation>Consultar Team ID</translation>
    </message>
    <message>
        <source>%1단계 중 %2단계 확인됨</source>
        <translation type="vanished">%2 de %1 pasos comprobados</translation>
    </message>
    <message>
        <source>%1 → Account Holder 또는 Admin 계정으로 로그인</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppleAPIKeyManagerView</name>
    <message>
        <source>사용 중</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>.p8 없음</source>
        <translation>Sin .p8</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>App Store Connect API .p8 키 파일을 선택하세요</source>
        <translation>Selecciona el archivo de clave .p8 de la API de App Store Connect</translation>
    </message>
    <message>
        <source>App Store Connect API 키 (*.p8)</source>
        <translation>Clave de API de App Store Connect (*.p8)</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>프로파일 다운로드</source>
        <translation>Descargar perfiles</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>Crear perfil</translation>
    </message>
    <message>
        <source>번들 ID · 인증서 · 기기를 골라 Apple 에 새 프로파일을 만듭니다.</source>
        <translation>Elige un ID de paquete · certificados · dispositivos para crear un perfil nuevo en Apple.</translation>
    </message>
    <message>
        <source>기기 등록</source>
        <translation>Registrar dispositivos</translation>
    </message>
    <message>
        <source>테스트 기기의 UDID 를 개발자 계정에 등록합니다.</source>
        <translation>Registra el UDID de los dispositivos de prueba en la cuenta de desarrollador.</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>Subida a App Store</translation>
    </message>
    <message>
        <source>만든 IPA 를 App Store Connect 에 올립니다.</source>
        <translation>Sube el IPA generado a App Store Connect.</translation>
    </message>
    <message>
        <source>새 키</source>
        <translation>Nueva clave</translation>
    </message>
    <message>
        <source>아직 저장된 키가 없습니다. 「새 키」로 추가하세요.</source>
        <translation>Aún no hay claves guardadas. Añade una con «Nueva clave».</translation>
    </message>
    <message>
        <source>저장된 키 정보를 제거합니다. .p8 파일은 지우지 않습니다.</source>
        <translation>Quita los datos guardados de la clave. El archivo .p8 no se borra.</translation>
    </message>
    <message>
        <source>API 키 삭제</source>
        <translation>Eliminar clave de API</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>키를 삭제했습니다 · %1</source>
        <translation>Clave eliminada · %1</translation>
    </message>
    <message>
        <source>%1 · .p8 파일을 찾을 수 없어 이 키로 바꾸지 않았습니다. 키 관리에서 파일을 다시 지정하세요.</source>
        <translation>%1 · no se encuentra el archivo .p8; no se ha cambiado a esta clave. Vuelve a indicar el archivo en la gestión de claves.</translation>
    </message>
    <message>
        <source>이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 「편집」에서 팀을 고르세요.</source>
        <translation>Ningún perfil · certificado de esta cuenta indica el equipo. Elige el equipo en «Editar».</translation>
    </message>
    <message>
        <source>이 키로 Apple 에 연결하지 못했습니다. 「편집」에서 키 정보를 확인하거나 팀을 고르세요.</source>
        <translation>No se ha podido conectar con Apple con esta clave. Revisa los datos de la clave en «Editar» o elige el equipo.</translation>
    </message>
    <message>
        <source>이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.</source>
        <translation>Ningún perfil · certificado de esta cuenta indica el equipo. Elige un equipo o escribe el Team ID y vuelve a guardar.</translation>
    </message>
    <message>
        <source>이 키로 Apple 에 연결하지 못했습니다. Issuer ID · Key ID · .p8 파일이 맞는지 확인하거나, 팀을 고른 뒤 다시 저장하세요.</source>
        <translation>No se ha podido conectar con Apple con esta clave. Revisa el Issuer ID · Key ID · archivo .p8, o elige el equipo y vuelve a guardar.</translation>
    </message>
    <message>
        <source>키를 저장했습니다 · </source>
        <translation>Clave guardada · </translation>
    </message>
    <message>
        <source>저장된 키 %1</source>
        <translation>Claves guardadas %1</translation>
    </message>
    <message>
        <source>지금 쓰는 키입니다. 아래 기능이 이 키로 Apple 에 연결합니다.</source>
        <translation>Es la clave en uso. Las funciones de abajo se conectan a Apple con ella.</translation>
    </message>
    <message>
        <source>저장만 해 둔 키입니다. 「이 키 사용」을 누르면 아래 기능이 이 키로 바뀝니다.</source>
        <translation>Esta clave solo está guardada. Haz clic en «Usar esta clave» para que las funciones de abajo la usen.</translation>
    </message>
    <message>
        <source>Apple 에서 팀을 읽는 중…</source>
        <translation>Leyendo el equipo de Apple…</translation>
    </message>
    <message>
        <source>아직 모름</source>
        <translation>Aún no se sabe</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>.p8 키 파일</source>
        <translation>Archivo de clave .p8</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>.p8 파일을 찾을 수 없어 이 키로 Apple 에 연결할 수 없습니다. 「편집」에서 파일을 다시 고르세요.</source>
        <translation>No se encuentra el archivo .p8; esta clave no puede conectarse a Apple. Vuelve a seleccionar el archivo en «Editar».</translation>
    </message>
    <message>
        <source>Key ID 와 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)이 다릅니다. 「편집」에서 맞춰 주세요.</source>
        <translation>El Key ID y el nombre del archivo .p8 (AuthKey_&lt;Key ID&gt;.p8) no coinciden. Corrígelo en «Editar».</translation>
    </message>
    <message>
        <source>팀이 비어 있습니다. 「팀 읽기」로 Apple 에서 읽거나, 「편집」에서 팀을 고르세요.</source>
        <translation>El equipo está vacío. Léelo de Apple con «Leer equipo» o elígelo en «Editar».</translation>
    </message>
    <message>
        <source>팀 읽기</source>
        <translation>Leer equipo</translation>
    </message>
    <message>
        <source>이 키를 쓰는 기능</source>
        <translation>Funciones que usan esta clave</translation>
    </message>
    <message>
        <source>이 키 사용</source>
        <translation>Usar esta clave</translation>
    </message>
    <message>
        <source>.p8 파일을 찾을 수 없어 사용할 수 없습니다. 「편집」에서 파일을 한 번 다시 고르면 다음 실행부터 기억합니다.</source>
        <translation>No se encuentra el archivo .p8; no se puede usar. Vuelve a seleccionarlo una vez en «Editar» y se recordará desde el próximo inicio.</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>Añade una clave de API de App Store Connect</translation>
    </message>
    <message>
        <source>Dovenrik 는 Apple 계정 암호 대신 App Store Connect API 키로 개발자 계정에 연결합니다. 키가 있어야 아래 기능을 쓸 수 있습니다.</source>
        <translation>Dovenrik se conecta a tu cuenta de desarrollador con una clave de API de App Store Connect en vez de la contraseña de tu cuenta de Apple. Las funciones de abajo necesitan una clave.</translation>
    </message>
    <message>
        <source>새 키 추가</source>
        <translation>Añadir nueva clave</translation>
    </message>
    <message>
        <source>키 추가</source>
        <translation>Añadir clave</translation>
    </message>
    <message>
        <source>키 편집</source>
        <translation>Editar clave</translation>
    </message>
    <message>
        <source>App Store Connect API 키로 개발자 계정의 프로파일을 받아 설치합니다.</source>
        <translation>Descarga e instala los perfiles de la cuenta de desarrollador con una clave de API de App Store Connect.</translation>
    </message>
    <message>
        <source>예: 회사 계정 · 개인 계정 (선택)</source>
        <translation>P. ej., cuenta de empresa · cuenta personal (opcional)</translation>
    </message>
    <message>
        <source>통합 › App Store Connect API › 팀 키 목록 위쪽 「Issuer ID」 (하이픈이 든 36자)</source>
        <translation>«Issuer ID» encima de la lista Claves de equipo en Integraciones › API de App Store Connect (36 caracteres con guiones)</translation>
    </message>
    <message>
        <source>팀 키 목록의 「키 ID」 열 (10자). .p8 파일을 고르면 파일 이름에서 자동으로 채웁니다.</source>
        <translation>Columna «ID de clave» de la lista Claves de equipo (10 caracteres). Se rellena con el nombre del archivo al seleccionar el .p8.</translation>
    </message>
    <message>
        <source>AuthKey_….p8 파일을 선택하세요</source>
        <translation>Selecciona el archivo AuthKey_….p8</translation>
    </message>
    <message>
        <source>키를 만들 때 한 번만 받을 수 있는 AuthKey_&lt;Key ID&gt;.p8 파일. 보통 「다운로드」 폴더에 있습니다.</source>
        <translation>El archivo AuthKey_&lt;Key ID&gt;.p8, que solo se puede descargar una vez al crear la clave. Suele estar en la carpeta «Descargas».</translation>
    </message>
    <message>
        <source>팀 (선택)</source>
        <translation>Equipo (opcional)</translation>
    </message>
    <message>
        <source>팀 이름</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>이 키 삭제</source>
        <translation>Eliminar esta clave</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Key ID(</source>
        <translation type="vanished">El Key ID (</translation>
    </message>
    <message>
        <source>)와 .p8 파일(</source>
        <translation type="vanished">) y el archivo .p8 (</translation>
    </message>
    <message>
        <source>)이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다.</source>
        <translation type="vanished">) son claves distintas. Así, Apple las rechazará con un 401.</translation>
    </message>
    <message>
        <source>직접 입력 / 자동 감지</source>
        <translation>Escribir / detectar automáticamente</translation>
    </message>
    <message>
        <source>비워 두면 저장할 때 Apple 에서 팀을 읽어 채웁니다 (못 읽으면 팀을 골라 달라고 알려 드립니다). 프로젝트 팀과 같은 키는 자동으로 선택됩니다.</source>
        <translation>Si se deja vacío, el equipo se lee de Apple al guardar (si no se puede leer, se te pedirá que elijas uno). Se selecciona automáticamente la clave del equipo del proyecto.</translation>
    </message>
    <message>
        <source>팀 확인 중…</source>
        <translation>Comprobando el equipo…</translation>
    </message>
    <message>
        <source>Issuer ID, Key ID, .p8 파일을 모두 지정하세요</source>
        <translation>Indica el Issuer ID, el Key ID y el archivo .p8</translation>
    </message>
    <message>
        <source>키 정보는 %1 저장되고, .p8 파일은 고른 자리에서 읽기만 합니다. 필요 없어지면 App Store Connect 에서 언제든 폐기할 수 있습니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에만&quot;.</extracomment>
        <translation>Los datos de la clave se guardan %1, y el archivo .p8 solo se lee donde lo has seleccionado. Puedes revocar la clave en App Store Connect cuando ya no la necesites.</translation>
    </message>
    <message>
        <source>Apple 에 있는 프로파일을 불러와 %1 설치합니다. 만료된 프로파일도 같은 설정으로 갱신합니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>Descarga tus perfiles de Apple y los instala %1. Los perfiles caducados se renuevan con los mismos ajustes.</translation>
    </message>
    <message>
        <source>팀을 자동으로 읽지 못했습니다. %1 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.</source>
        <translation>No se ha podido leer el equipo automáticamente. %1 Elige un equipo o escribe el Team ID y vuelve a guardar.</translation>
    </message>
    <message>
        <source>팀을 읽지 못했습니다. %1 「편집」에서 팀을 고르세요.</source>
        <translation>No se ha podido leer el equipo. %1 Elige el equipo en «Editar».</translation>
    </message>
    <message>
        <source>Key ID(%1)와 .p8 파일(%2)이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleConnectClient</name>
    <message>
        <source>Apple API 오류 (%1)</source>
        <translation>Error de la API de Apple (%1)</translation>
    </message>
    <message>
        <source>Apple API 오류 (%1): %2</source>
        <translation>Error de la API de Apple (%1): %2</translation>
    </message>
    <message>
        <source>

확인할 것: ① Key ID 가 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)과 같은지 </source>
        <translation type="vanished">

Comprueba: ① que el Key ID coincide con el nombre del archivo .p8 (AuthKey_&lt;Key ID&gt;.p8) </translation>
    </message>
    <message>
        <source>② Issuer ID 가 그 키가 있는 팀 키 화면의 값인지 ③ 개인 키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지</source>
        <translation type="vanished">② que el Issuer ID es el de la página Claves de equipo de esa clave ③ que es una clave de equipo, no individual ④ que la clave no está revocada</translation>
    </message>
    <message>
        <source>API 토큰을 만들지 못했습니다. </source>
        <translation>No se ha podido crear el token de API. </translation>
    </message>
    <message>
        <source>Issuer ID, Key ID, .p8 키 파일을 모두 지정하세요.</source>
        <translation>Indica el Issuer ID, el Key ID y el archivo de clave .p8.</translation>
    </message>
    <message>
        <source>.p8 키 파일을 읽지 못했습니다.</source>
        <translation>No se ha podido leer el archivo de clave .p8.</translation>
    </message>
    <message>
        <source>프로파일 데이터가 비어 있습니다.</source>
        <translation>Los datos del perfil están vacíos.</translation>
    </message>
    <message>
        <source>불러오기를 취소했습니다.</source>
        <translation>Carga cancelada.</translation>
    </message>
    <message>
        <source>Apple 서버가 응답하지 않습니다 (시간 초과). 네트워크 상태를 확인하거나 잠시 뒤 다시 불러오세요.</source>
        <translation>El servidor de Apple no responde (tiempo agotado). Comprueba la red o vuelve a cargar dentro de un momento.</translation>
    </message>
    <message>
        <source>Apple 서버 주소를 찾지 못했습니다. DNS · VPN 설정을 확인한 뒤 다시 불러오세요.</source>
        <translation>No se ha encontrado la dirección del servidor de Apple. Revisa los ajustes de DNS · VPN y vuelve a cargar.</translation>
    </message>
    <message>
        <source>Apple 서버에 연결하지 못했습니다. 방화벽 · 프록시 · VPN 설정을 확인한 뒤 다시 불러오세요.</source>
        <translation>No se ha podido conectar con el servidor de Apple. Revisa los ajustes de cortafuegos · proxy · VPN y vuelve a cargar.</translation>
    </message>
    <message>
        <source>불러오는 중 네트워크 연결이 끊겼습니다. 연결을 확인한 뒤 다시 불러오세요.</source>
        <translation>Se ha perdido la conexión de red durante la carga. Comprueba la conexión y vuelve a cargar.</translation>
    </message>
    <message>
        <source>인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인한 뒤 다시 불러오세요.</source>
        <translation>No hay conexión a Internet. Comprueba la conexión de red y vuelve a cargar.</translation>
    </message>
    <message>
        <source>Apple 서버와 보안 연결을 맺지 못했습니다. Mac 의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 확인하세요.</source>
        <translation>No se ha podido establecer una conexión segura con el servidor de Apple. Revisa la fecha · hora del Mac y los ajustes de proxy · software de seguridad.</translation>
    </message>
    <message>
        <source>네트워크 오류: </source>
        <translation>Error de red: </translation>
    </message>
    <message>
        <source>요청이 너무 많아 Apple 이 잠시 막았습니다 (429). 몇 분 뒤 다시 불러오세요.</source>
        <translation>Demasiadas solicitudes: Apple bloquea el acceso durante un rato (429). Vuelve a cargar dentro de unos minutos.</translation>
    </message>
    <message>
        <source>Apple 서버에 일시적인 문제가 있습니다 (%1). 잠시 뒤 다시 불러오세요.</source>
        <translation>El servidor de Apple tiene un problema temporal (%1). Vuelve a cargar dentro de un momento.</translation>
    </message>
    <message>
        <source>프로파일 ID 가 비어 있어 요청을 보내지 않았습니다.</source>
        <translation>El ID del perfil está vacío; no se ha enviado la solicitud.</translation>
    </message>
    <message>
        <source>목록을 끝까지 받지 못해 보여 주지 않습니다 (%1). 잠시 뒤 다시 불러오세요.</source>
        <translation>No se ha podido recibir la lista completa, así que no se muestra (%1). Vuelve a cargar dentro de un momento.</translation>
    </message>
    <message>
        <source>다음 쪽 주소가 다른 서버를 가리킴</source>
        <translation>la dirección de la página siguiente apunta a otro servidor</translation>
    </message>
    <message>
        <source>%1쪽을 넘음</source>
        <translation>más de %1 páginas</translation>
    </message>
    <message>
        <source>Apple 서버와 보안 연결을 맺지 못했습니다. 이 컴퓨터의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 확인하세요.</source>
        <translation>No se ha podido establecer una conexión segura con el servidor de Apple. Revisa la fecha · hora de este ordenador y los ajustes de proxy · software de seguridad.</translation>
    </message>
    <message>
        <source>

확인할 것: ① Key ID 가 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)과 같은지 ② Issuer ID 가 그 키가 있는 팀 키 화면의 값인지 ③ 개인 키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleConnectCredentials</name>
    <message>
        <source>키 없음</source>
        <translation>Sin clave</translation>
    </message>
</context>
<context>
    <name>AppleDevicesController</name>
    <message numerus="yes">
        <source>%n대를 등록했습니다</source>
        <translation>
            <numerusform>Se ha registrado %n dispositivo</numerusform>
            <numerusform>Se han registrado %n dispositivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미 등록된 %n대는 건너뜀 (%1)</source>
        <translation>
            <numerusform>Omitido %n dispositivo ya registrado (%1)</numerusform>
            <numerusform>Omitidos %n dispositivos ya registrados (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppleDevicesView</name>
    <message>
        <source>방금 등록</source>
        <translation>Recién registrado</translation>
    </message>
    <message>
        <source>비활성</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>활성</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>UDID 복사</source>
        <translation>Copiar UDID</translation>
    </message>
    <message>
        <source>%1 %2 / %3</source>
        <translation>%1 %2 / %3</translation>
    </message>
    <message>
        <source>이름, UDID 검색</source>
        <translation>Buscar nombre, UDID</translation>
    </message>
    <message>
        <source>이름 · UDID</source>
        <translation>Nombre · UDID</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>등록일</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>기기 한도</source>
        <translation>Límite de dispositivos</translation>
    </message>
    <message>
        <source>Apple 개발자 계정은 멤버십 1년마다 기기 종류별로 %1대까지 등록할 수 있습니다. 비활성으로 바꾼 기기도 멤버십을 갱신할 때까지 자리를 차지합니다.</source>
        <translation>Una cuenta de Apple Developer puede registrar hasta %1 dispositivos de cada tipo por año de membresía. Los dispositivos desactivados siguen ocupando su plaza hasta que se renueva la membresía.</translation>
    </message>
    <message>
        <source>기기 목록을 불러오는 중…</source>
        <translation>Cargando dispositivos…</translation>
    </message>
    <message>
        <source>등록된 기기가 없습니다.</source>
        <translation>No hay dispositivos registrados.</translation>
    </message>
    <message>
        <source>조건에 맞는 기기가 없습니다.</source>
        <translation>Ningún dispositivo coincide.</translation>
    </message>
</context>
<context>
    <name>ArchiveComposition</name>
    <message>
        <source>번들 메타데이터 (매핑 · 심볼)</source>
        <translation>Metadatos del bundle (mapping · símbolos)</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>매니페스트</source>
        <translation>Manifiesto</translation>
    </message>
    <message>
        <source>네이티브</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>네이티브 (%1)</source>
        <translation>Nativo (%1)</translation>
    </message>
    <message>
        <source>리소스</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>에셋</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>META-INF (서명 · 버전 정보)</source>
        <translation>META-INF (firma · datos de versión)</translation>
    </message>
    <message>
        <source>Kotlin 메타데이터</source>
        <translation>Metadatos de Kotlin</translation>
    </message>
    <message>
        <source>zip 구조를 읽지 못해 구성 · 16KB 페이지 크기 검사를 건너뜁니다 · %1</source>
        <translation>No se ha podido leer la estructura del zip; se omiten las comprobaciones de contenido · tamaño de página de 16 KB · %1</translation>
    </message>
    <message>
        <source>zip 목록의 여러 항목이 같은 데이터를 가리킵니다 · 도구마다 다른 파일을 읽을 수 있습니다</source>
        <translation>Varias entradas del zip apuntan a los mismos datos · cada herramienta puede leer un archivo distinto</translation>
    </message>
</context>
<context>
    <name>ArchiveJobSpec</name>
    <message>
        <source>Android 스펙이 JSON 객체가 아닙니다</source>
        <translation>La especificación de Android no es un objeto JSON</translation>
    </message>
    <message>
        <source>iOS 스펙이 JSON 객체가 아닙니다</source>
        <translation>La especificación de iOS no es un objeto JSON</translation>
    </message>
    <message>
        <source>작업 스펙이 JSON 객체가 아닙니다</source>
        <translation>La especificación del trabajo no es un objeto JSON</translation>
    </message>
    <message>
        <source>ipa · apk 스펙이 없습니다</source>
        <translation>No hay especificación ipa · apk</translation>
    </message>
</context>
<context>
    <name>ArtifactCheckController</name>
    <message>
        <source> 산출물 검사는 </source>
        <translation type="vanished">: la comprobación de artefactos solo admite archivos </translation>
    </message>
    <message>
        <source> 파일만 받습니다: </source>
        <translation type="vanished">: </translation>
    </message>
    <message>
        <source>산출물 검사 도구를 쓸 수 없습니다</source>
        <translation>La herramienta de comprobación de artefactos no está disponible</translation>
    </message>
    <message>
        <source>원본 출력 복사됨</source>
        <translation>Salida original copiada</translation>
    </message>
    <message>
        <source>다운로드 크기를 계산할 수 없습니다</source>
        <translation>No se puede calcular el tamaño de descarga</translation>
    </message>
    <message>
        <source>%1 산출물 검사는 %2 파일만 받습니다: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtifactCheckView</name>
    <message>
        <source>산출물 검사</source>
        <translation>Comprobación de artefactos</translation>
    </message>
    <message>
        <source>IPA 의 서명 인증서 · 프로비저닝 프로파일(종류 · 만료 · 기기 수) · 번들 ID · 버전 · 권한(entitlements)을 확인합니다.</source>
        <translation>Comprueba el certificado de firma · perfil de aprovisionamiento (tipo · caducidad · número de dispositivos) · ID de paquete · versión · entitlements de un IPA.</translation>
    </message>
    <message>
        <source>APK · AAB 의 서명(스킴 · 인증서 지문 · 만료) · 패키지명 · 버전 · SDK(Play 기준) · 권한 분류 · 기기 기능 · 매니페스트 보안 설정 · 16KB 페이지 크기 · 구성을 확인합니다. Android SDK build-tools 와 JDK 를 자동으로 찾습니다.</source>
        <translation>Comprueba la firma (esquemas · huella del certificado · caducidad) · nombre de paquete · versión · SDK (requisitos de Play) · clases de permisos · funciones del dispositivo · ajustes de seguridad del manifiesto · tamaño de página de 16 KB · contenido de un APK · AAB. Encuentra automáticamente las build-tools del Android SDK y el JDK.</translation>
    </message>
    <message>
        <source> 파일을 여기에 끌어다 놓으세요</source>
        <translation type="vanished">: arrastra aquí el archivo</translation>
    </message>
    <message>
        <source>파일은 읽기만 합니다. 검사 결과 파일(</source>
        <translation type="vanished">Los archivos solo se leen. No se escribe ningún archivo de resultados (</translation>
    </message>
    <message>
        <source>)을 옆에 쓰지 않습니다.</source>
        <translation type="vanished">) junto a ellos.</translation>
    </message>
    <message>
        <source>만든 파일 열기</source>
        <translation>Abrir archivo generado</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 </source>
        <translation type="vanished">Comprueba un archivo </translation>
    </message>
    <message>
        <source> 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation type="vanished"> generado en Compilación de apps (compilaciones correctas del historial)</translation>
    </message>
    <message>
        <source>파일 선택…</source>
        <translation>Seleccionar archivo…</translation>
    </message>
    <message>
        <source>검사할 </source>
        <translation type="vanished">Selecciona el archivo </translation>
    </message>
    <message>
        <source> 파일을 고릅니다 (</source>
        <translation type="vanished"> que quieres comprobar (</translation>
    </message>
    <message>
        <source> 파일을 선택하세요</source>
        <translation type="vanished"> que quieres comprobar</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>남아 있는 </source>
        <translation type="vanished">No hay artefactos </translation>
    </message>
    <message>
        <source> 산출물이 없습니다</source>
        <translation type="vanished"> disponibles</translation>
    </message>
    <message>
        <source>원본 출력 복사</source>
        <translation>Copiar salida original</translation>
    </message>
    <message>
        <source>복사할 도구 원문이 없습니다</source>
        <translation>No hay salida original de las herramientas que copiar</translation>
    </message>
    <message>
        <source>검사 도구 원문 (</source>
        <translation type="vanished">Copia la salida original de las herramientas (</translation>
    </message>
    <message>
        <source>) 을 복사합니다</source>
        <translation type="vanished">)</translation>
    </message>
    <message>
        <source>다시 검사</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>경고</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>통과</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>서명 · 버전 · 권한을 확인하는 중…</source>
        <translation>Comprobando firma · versión · permisos…</translation>
    </message>
    <message>
        <source>검사 실패 · </source>
        <translation>Error de comprobación · </translation>
    </message>
    <message>
        <source>%1 파일을 여기에 끌어다 놓으세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일은 읽기만 합니다. 검사 결과 파일(%1)을 옆에 쓰지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드로 만든 %1 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사할 %1 파일을 고릅니다 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사할 %1 파일을 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>남아 있는 %1 산출물이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 도구 원문 (%1) 을 복사합니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtifactInspection</name>
    <message>
        <source>
… (생략)</source>
        <translation>
… (omitido)</translation>
    </message>
    <message>
        <source>문제 없음</source>
        <translation>Sin problemas</translation>
    </message>
    <message>
        <source>경고 %1</source>
        <translation>Avisos: %1</translation>
    </message>
    <message>
        <source>문제 %1</source>
        <translation>Problemas: %1</translation>
    </message>
    <message>
        <source>문제 %1 · 경고 %2</source>
        <translation>Problemas: %1 · avisos: %2</translation>
    </message>
    <message>
        <source>✅ 검사: %1</source>
        <translation>✅ Comprobación: %1</translation>
    </message>
    <message>
        <source>⚠️ 검사 경고: %1</source>
        <translation>⚠️ Avisos de comprobación: %1</translation>
    </message>
    <message>
        <source>검사 결과 파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>No se ha podido escribir el archivo de resultados de la comprobación: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ArtifactInspector</name>
    <message>
        <source>임시 폴더를 만들지 못했습니다: </source>
        <translation>No se ha podido crear una carpeta temporal: </translation>
    </message>
    <message>
        <source>base/manifest/AndroidManifest.xml 이 AAB 안에 없습니다</source>
        <translation>base/manifest/AndroidManifest.xml no está en el AAB</translation>
    </message>
    <message>
        <source>keytool -printcert 실패 · </source>
        <translation>Error de keytool -printcert · </translation>
    </message>
    <message>
        <source>매니페스트에서 package 를 읽지 못했습니다</source>
        <translation>No se ha podido leer package del manifiesto</translation>
    </message>
    <message>
        <source>bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략)</source>
        <translation>Error al ejecutar bundletool · leído con aapt2 como alternativa (faltan algunos datos)</translation>
    </message>
    <message>
        <source>bundletool 없음 · 일부 정보 생략</source>
        <translation>Sin bundletool · faltan algunos datos</translation>
    </message>
    <message>
        <source>build-tools/aapt2 없음 · bundletool 없이 AAB 매니페스트를 읽을 수 없습니다</source>
        <translation>Sin build-tools/aapt2 · no se puede leer el manifiesto del AAB sin bundletool</translation>
    </message>
    <message>
        <source>base/resources.pb 를 읽지 못해 매니페스트만 읽었습니다 (앱 이름 생략)</source>
        <translation>No se ha podido leer base/resources.pb; solo se ha leído el manifiesto (sin nombre de la app)</translation>
    </message>
    <message>
        <source>AAB 매니페스트 읽기 (aapt2 대체 경로)</source>
        <translation>Lectura del manifiesto del AAB (con aapt2 como alternativa)</translation>
    </message>
    <message>
        <source>bundletool dump manifest 실패 · </source>
        <translation>Error de bundletool dump manifest · </translation>
    </message>
    <message>
        <source>apksigner 실행 실패 · java 를 찾지 못했습니다 (JDK 선택을 확인하세요)</source>
        <translation>Error al ejecutar apksigner · no se ha encontrado java (revisa el JDK seleccionado)</translation>
    </message>
    <message>
        <source>apksigner 검증 실패/APK 아님 · </source>
        <translation>Error de verificación de apksigner/no es un APK · </translation>
    </message>
    <message>
        <source> 실패 · </source>
        <translation type="vanished">: error · </translation>
    </message>
    <message>
        <source> (기대 </source>
        <translation type="vanished"> (esperado </translation>
    </message>
    <message>
        <source> 불일치: 기대 </source>
        <translation type="vanished"> no coincide: esperado </translation>
    </message>
    <message>
        <source> · 실제 </source>
        <translation type="vanished"> · real </translation>
    </message>
    <message>
        <source> 없음: 기대 </source>
        <translation type="vanished"> no encontrado: esperado </translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>Nombre de la app</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source> (Play 기준 </source>
        <translation type="vanished"> (mínimo de Play: </translation>
    </message>
    <message>
        <source> 미만)</source>
        <translation type="vanished">, no cumplido)</translation>
    </message>
    <message>
        <source> · Google Play 는 새 앱 · 업데이트에 targetSdk </source>
        <translation type="vanished"> · Google Play exige targetSdk </translation>
    </message>
    <message>
        <source> 이상을 요구합니다 (Wear OS · TV · Automotive · XR 은 기준이 다름)</source>
        <translation type="vanished"> o posterior para apps nuevas y actualizaciones (Wear OS · TV · Automotive · XR tienen otros requisitos)</translation>
    </message>
    <message>
        <source>JAR 서명</source>
        <translation>Firma JAR</translation>
    </message>
    <message>
        <source>서명 손상</source>
        <translation>Firma dañada</translation>
    </message>
    <message>
        <source>JAR 서명 손상 · </source>
        <translation type="vanished">Firma JAR dañada · </translation>
    </message>
    <message>
        <source>확인 불가</source>
        <translation>No se puede comprobar</translation>
    </message>
    <message>
        <source>서명 없음(JAR)</source>
        <translation>Sin firma (JAR)</translation>
    </message>
    <message>
        <source>서명 없음(JAR) · Play 업로드 전 서명이 필요합니다</source>
        <translation>Sin firma (JAR) · hay que firmarlo antes de subirlo a Play</translation>
    </message>
    <message>
        <source>OK (keytool)</source>
        <translation>OK (keytool)</translation>
    </message>
    <message>
        <source>jarsigner 검증</source>
        <translation>Verificación de jarsigner</translation>
    </message>
    <message>
        <source>검증 실패</source>
        <translation>Error de verificación</translation>
    </message>
    <message>
        <source>서명 검증</source>
        <translation>Verificación de firma</translation>
    </message>
    <message>
        <source>검증 실패/APK 아님</source>
        <translation>Error de verificación/no es un APK</translation>
    </message>
    <message>
        <source> 검증 실패/APK 아님 · 서명을 확인하지 못했습니다</source>
        <translation type="vanished"> error de verificación/no es un APK · no se ha podido comprobar la firma</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>서명 스킴</source>
        <translation>Esquemas de firma</translation>
    </message>
    <message>
        <source>v2/v3 서명이 없습니다 (v1 JAR 서명만) · Android 11+ 에서 설치되지 않습니다</source>
        <translation>Sin firma v2/v3 (solo firma JAR v1) · no se instala en Android 11+</translation>
    </message>
    <message>
        <source>서명자</source>
        <translation>Firmante</translation>
    </message>
    <message>
        <source>서명 키</source>
        <translation>Clave de firma</translation>
    </message>
    <message>
        <source>디버그 키 (CN=Android Debug)</source>
        <translation>Clave de depuración (CN=Android Debug)</translation>
    </message>
    <message>
        <source>디버그 키로 서명됐습니다 · Google Play 에 올릴 수 없고, 다른 키로 서명한 앱 위에 업데이트 설치되지 않습니다</source>
        <translation>Firmado con una clave de depuración · no se puede subir a Google Play ni instalar como actualización sobre una app firmada con otra clave</translation>
    </message>
    <message>
        <source>인증서 만료</source>
        <translation>Caducidad del certificado</translation>
    </message>
    <message>
        <source>만료됨 (</source>
        <translation type="vanished">Caducado (</translation>
    </message>
    <message>
        <source>서명 인증서가 </source>
        <translation type="vanished">Caducidad del certificado de firma: </translation>
    </message>
    <message>
        <source> 에 만료됐습니다</source>
        <translation type="vanished"> (caducado)</translation>
    </message>
    <message>
        <source>년 남음)</source>
        <translation type="vanished"> año(s) restantes)</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>release 빌드인데 android:debuggable 이 켜져 있습니다</source>
        <translation>Compilación release con android:debuggable activado</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>No</translation>
    </message>
    <message>
        <source>난독화 매핑 포함</source>
        <translation>Incluye mapping de ofuscación</translation>
    </message>
    <message>
        <source>네이티브 디버그 심볼</source>
        <translation>Símbolos de depuración nativos</translation>
    </message>
    <message>
        <source>포함</source>
        <translation>Incluido</translation>
    </message>
    <message>
        <source>없음 (네이티브 라이브러리 없음)</source>
        <translation>Ninguno (sin bibliotecas nativas)</translation>
    </message>
    <message>
        <source>16KB 페이지</source>
        <translation>Páginas de 16 KB</translation>
    </message>
    <message>
        <source>해당 없음 (64비트 네이티브 없음)</source>
        <translation>No aplicable (sin código nativo de 64 bits)</translation>
    </message>
    <message>
        <source>미지원 </source>
        <translation type="vanished">No compatibles: </translation>
    </message>
    <message>
        <source>개</source>
        <translation type="vanished"> en total</translation>
    </message>
    <message>
        <source>16KB 페이지 크기 미지원 라이브러리 </source>
        <translation type="vanished">Bibliotecas no compatibles con páginas de 16 KB: </translation>
    </message>
    <message>
        <source>개 · Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 지원을 요구합니다</source>
        <translation type="vanished"> · Google Play exige compatibilidad con 16 KB a las apps orientadas a Android 15 (targetSdk 35) o posterior</translation>
    </message>
    <message>
        <source>지원 (라이브러리 </source>
        <translation type="vanished">Compatible (bibliotecas: </translation>
    </message>
    <message>
        <source>개)</source>
        <translation type="vanished">)</translation>
    </message>
    <message>
        <source>android:testOnly 가 켜져 있습니다 · Google Play 에 올릴 수 없고 adb install -t 로만 설치됩니다</source>
        <translation>android:testOnly está activado · no se puede subir a Google Play; solo se instala con adb install -t</translation>
    </message>
    <message>
        <source>예 (기본값)</source>
        <translation>Sí (predeterminado)</translation>
    </message>
    <message>
        <source>평문(http) 통신이 허용돼 있습니다 · usesCleartextTraffic 을 끄거나 networkSecurityConfig 로 필요한 도메인만 여세요</source>
        <translation>Se permite el tráfico sin cifrar (http) · desactiva usesCleartextTraffic o abre solo los dominios necesarios con networkSecurityConfig</translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>HTTP sin cifrar</translation>
    </message>
    <message>
        <source>networkSecurityConfig 로 결정</source>
        <translation>Lo decide networkSecurityConfig</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>차단</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>Componentes exportados</translation>
    </message>
    <message>
        <source>개 (권한 없음 </source>
        <translation type="vanished"> (sin permiso: </translation>
    </message>
    <message>
        <source>) / 전체 </source>
        <translation type="vanished">) / total: </translation>
    </message>
    <message>
        <source>지원 언어</source>
        <translation>Idiomas admitidos</translation>
    </message>
    <message>
        <source>런처 액티비티</source>
        <translation>Actividad de inicio</translation>
    </message>
    <message>
        <source>JAR 서명 손상</source>
        <translation>Firma JAR dañada</translation>
    </message>
    <message>
        <source>서명 미확인</source>
        <translation>Firma sin comprobar</translation>
    </message>
    <message>
        <source>JAR 서명 OK</source>
        <translation>Firma JAR OK</translation>
    </message>
    <message>
        <source>JAR 서명 없음</source>
        <translation>Sin firma JAR</translation>
    </message>
    <message>
        <source>매핑 포함</source>
        <translation>Incluye mapping</translation>
    </message>
    <message>
        <source>매핑 없음</source>
        <translation>Sin mapping</translation>
    </message>
    <message>
        <source>권한 </source>
        <translation type="vanished">Permisos: </translation>
    </message>
    <message>
        <source>문제 </source>
        <translation type="vanished">Problemas (</translation>
    </message>
    <message>
        <source>건</source>
        <translation type="vanished">)</translation>
    </message>
    <message>
        <source>산출물 파일이 없습니다: </source>
        <translation>No se encuentra el archivo del artefacto: </translation>
    </message>
    <message>
        <source>IPA 압축 해제 실패: </source>
        <translation>Error al descomprimir el IPA: </translation>
    </message>
    <message>
        <source>Payload/*.app 을 찾지 못했습니다: </source>
        <translation>No se ha encontrado Payload/*.app: </translation>
    </message>
    <message>
        <source>압축 안의 경로가 폴더 밖을 가리킵니다: </source>
        <translation>Una ruta del archivo comprimido apunta fuera de la carpeta: </translation>
    </message>
    <message>
        <source>폴더를 만들지 못했습니다: </source>
        <translation>No se ha podido crear la carpeta: </translation>
    </message>
    <message>
        <source>압축을 풀면 너무 큽니다: </source>
        <translation>Demasiado grande al descomprimir: </translation>
    </message>
    <message>
        <source>읽을 수 없는 항목입니다: </source>
        <translation>Entrada ilegible: </translation>
    </message>
    <message>
        <source>Info.plist 를 읽지 못했습니다 (PropertyListSerialization)</source>
        <translation>No se ha podido leer Info.plist (PropertyListSerialization)</translation>
    </message>
    <message>
        <source>ad-hoc (인증서 없음)</source>
        <translation>ad-hoc (sin certificado)</translation>
    </message>
    <message>
        <source>codesign 정보 읽기 실패 (exit </source>
        <translation>Error al leer los datos de codesign (exit </translation>
    </message>
    <message>
        <source>embedded.mobileprovision 파싱 실패 (IPASigningStore.parseProvisioningProfile)</source>
        <translation>Error al analizar embedded.mobileprovision (IPASigningStore.parseProvisioningProfile)</translation>
    </message>
    <message>
        <source>실행 파일이 없습니다: </source>
        <translation>Falta el ejecutable: </translation>
    </message>
    <message>
        <source>Enterprise (사내 배포)</source>
        <translation>Enterprise (distribución interna)</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>ID de paquete</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>최소 iOS</source>
        <translation>iOS mínimo</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>아키텍처</source>
        <translation>Arquitecturas</translation>
    </message>
    <message>
        <source>코드 서명을 확인하지 못했습니다</source>
        <translation>No se ha podido comprobar la firma de código</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>Válida</translation>
    </message>
    <message>
        <source>어긋남</source>
        <translation>No coincide</translation>
    </message>
    <message>
        <source>코드 서명 검증 실패 (codesign --verify --deep --strict)</source>
        <translation>Error de verificación de la firma de código (codesign --verify --deep --strict)</translation>
    </message>
    <message>
        <source>서명 없음</source>
        <translation>Sin firma</translation>
    </message>
    <message>
        <source>코드 서명이 없습니다</source>
        <translation>No hay firma de código</translation>
    </message>
    <message>
        <source>서명 ID</source>
        <translation>Identidad de firma</translation>
    </message>
    <message>
        <source>팀 ID</source>
        <translation>ID de equipo</translation>
    </message>
    <message>
        <source>팀 ID 불일치: 기대 </source>
        <translation type="vanished">El ID de equipo no coincide: esperado </translation>
    </message>
    <message>
        <source>켜짐</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>프로파일 UUID</source>
        <translation>UUID del perfil</translation>
    </message>
    <message>
        <source>프로파일 종류</source>
        <translation>Tipo de perfil</translation>
    </message>
    <message>
        <source> (Export </source>
        <translation type="vanished"> (exportación </translation>
    </message>
    <message>
        <source>프로파일 종류(</source>
        <translation type="vanished">El tipo de perfil (</translation>
    </message>
    <message>
        <source>)가 Export 방식(</source>
        <translation type="vanished">) no coincide con el método de exportación (</translation>
    </message>
    <message>
        <source>)과 맞지 않습니다</source>
        <translation type="vanished">)</translation>
    </message>
    <message>
        <source>프로파일 만료</source>
        <translation>Caducidad del perfil</translation>
    </message>
    <message>
        <source>만료됨 </source>
        <translation type="vanished">Caducado </translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 만료되었습니다 (</source>
        <translation type="vanished">El perfil de aprovisionamiento ha caducado (</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일 만료가 </source>
        <translation type="vanished">Días hasta que caduque el perfil de aprovisionamiento: </translation>
    </message>
    <message>
        <source>일 남았습니다 (</source>
        <translation type="vanished"> (</translation>
    </message>
    <message>
        <source>프로비저닝 기기</source>
        <translation>Dispositivos aprovisionados</translation>
    </message>
    <message>
        <source>전체 (Enterprise)</source>
        <translation>Todos (Enterprise)</translation>
    </message>
    <message>
        <source>대</source>
        <translation type="vanished"> dispositivo(s)</translation>
    </message>
    <message>
        <source>프로파일 App ID</source>
        <translation>App ID del perfil</translation>
    </message>
    <message>
        <source>파싱 실패</source>
        <translation>Error de análisis</translation>
    </message>
    <message>
        <source>embedded.mobileprovision 없음</source>
        <translation>Sin embedded.mobileprovision</translation>
    </message>
    <message>
        <source>embedded.mobileprovision 이 없습니다 (App Store 외 배포는 설치되지 않습니다)</source>
        <translation>No hay embedded.mobileprovision (no se instala fuera de App Store)</translation>
    </message>
    <message>
        <source>배포 빌드에 get-task-allow 가 켜져 있습니다 (디버그 서명)</source>
        <translation>get-task-allow está activado en una compilación de distribución (firma de depuración)</translation>
    </message>
    <message>
        <source>릴리스 Export 인데 aps-environment 가 development 입니다 (푸시가 sandbox 로 갑니다)</source>
        <translation>Exportación release con aps-environment en development (las notificaciones push van al sandbox)</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트</source>
        <translation>Manifiesto de privacidad</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트 없음</source>
        <translation>Sin manifiesto de privacidad</translation>
    </message>
    <message>
        <source>앱 번들에 PrivacyInfo.xcprivacy 가 없습니다</source>
        <translation>El bundle de la app no tiene PrivacyInfo.xcprivacy</translation>
    </message>
    <message>
        <source>프레임워크</source>
        <translation>Frameworks</translation>
    </message>
    <message>
        <source>앱 확장</source>
        <translation>Extensiones de app</translation>
    </message>
    <message>
        <source>빌드 도구</source>
        <translation>Herramientas de compilación</translation>
    </message>
    <message>
        <source>서명 OK</source>
        <translation>Firma OK</translation>
    </message>
    <message>
        <source>서명 어긋남</source>
        <translation>La firma no coincide</translation>
    </message>
    <message>
        <source>전체 기기</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>Caducado</translation>
    </message>
    <message>
        <source>만료 D-</source>
        <translation type="vanished">Días para caducar: </translation>
    </message>
    <message>
        <source>광고 추적 권한 요청</source>
        <translation>Solicitud de permiso de rastreo publicitario</translation>
    </message>
    <message>
        <source>추적</source>
        <translation>Rastreo</translation>
    </message>
    <message>
        <source>추적 도메인</source>
        <translation>Dominios de rastreo</translation>
    </message>
    <message>
        <source>수집 데이터</source>
        <translation>Datos recopilados</translation>
    </message>
    <message>
        <source>필수 사유 API</source>
        <translation>API con motivo obligatorio</translation>
    </message>
    <message>
        <source>디버그</source>
        <translation>depuración</translation>
    </message>
    <message>
        <source>AAB 안의 %1 너무 큽니다 (%2 바이트)</source>
        <extracomment>%1 is the entry with its particle: &quot;base/manifest/AndroidManifest.xml 이&quot;.</extracomment>
        <translation>%1 del AAB es demasiado grande (%2 bytes)</translation>
    </message>
    <message>
        <source>AAB 안의 %1 읽을 수 없습니다</source>
        <extracomment>%1 is the entry with its particle: &quot;base/manifest/AndroidManifest.xml 을&quot;.</extracomment>
        <translation>No se puede leer %1 del AAB</translation>
    </message>
    <message>
        <source>%1 오류와 함께 끝났습니다 · </source>
        <extracomment>%1 is the tool&apos;s run with its particle: &quot;aapt2 dump badging 이&quot;.</extracomment>
        <translation type="vanished">%1 ha terminado con un error · </translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. Android 빌드 화면의 「Android SDK · bundletool」 에서 SDK 폴더를 선택하거나 build-tools 설치를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;apksigner 를&quot;.</extracomment>
        <translation>No se ha encontrado %1. Selecciona la carpeta del SDK en «Android SDK · bundletool» de la pantalla de compilación de Android o revisa la instalación de build-tools.</translation>
    </message>
    <message>
        <source>확인 불가 (Mac 필요)</source>
        <translation>No se puede comprobar (requiere un Mac)</translation>
    </message>
    <message>
        <source>코드 서명은 macOS 의 codesign 으로 확인합니다. %1</source>
        <translation>La firma de código se comprueba con codesign de macOS. %1</translation>
    </message>
    <message>
        <source>%1 오류와 함께 끝났습니다 · %2</source>
        <extracomment>%1 is the tool&apos;s run with its particle: &quot;aapt2 dump badging 이&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 실패 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (기대 %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 불일치: 기대 %2 · 실제 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 없음: 기대 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Play 기준 %2 미만)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk %1 · Google Play 는 새 앱 · 업데이트에 targetSdk %2 이상을 요구합니다 (Wear OS · TV · Automotive · XR 은 기준이 다름)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAR 서명 손상 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 검증 실패/APK 아님 · 서명을 확인하지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서가 %1 에 만료됐습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n년 남음</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>미지원 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>16KB 페이지 크기 미지원 라이브러리 %n개 · Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 지원을 요구합니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>지원 (라이브러리 %n개)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 (권한 없음 %1) / 전체 %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>권한 %1</source>
        <translation>Permisos: %1</translation>
    </message>
    <message numerus="yes">
        <source>문제 %n건</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>스토어 이름</source>
        <translation>Nombre en la tienda</translation>
    </message>
    <message>
        <source>제공자</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>설치 후 크기</source>
        <translation>Tamaño instalada</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>호환성</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저작권</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>필요 기기 기능</source>
        <translation>Capacidades del dispositivo necesarias</translation>
    </message>
    <message>
        <source>다운로드 크기</source>
        <translation>Tamaño de descarga</translation>
    </message>
    <message>
        <source>필요한 Android 버전</source>
        <translation>Versión de Android necesaria</translation>
    </message>
    <message>
        <source>앱 권한</source>
        <translation>Permisos de la app</translation>
    </message>
    <message>
        <source>인앱 구매</source>
        <translation>Compras en la app</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>ID de publicidad</translation>
    </message>
    <message>
        <source>지원 기기</source>
        <translation>Dispositivos compatibles</translation>
    </message>
    <message>
        <source>팀 ID 불일치: 기대 %1 · 실제 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Export %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 종류(%1)가 Export 방식(%2)과 맞지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료됨 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 만료되었습니다 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>D-%n</source>
        <comment>days left until the profile expires</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>프로비저닝 프로파일 만료가 %n일 남았습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n대</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>만료 D-%n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildHistoryStore</name>
    <message>
        <source>로그 폴더를 만들지 못했습니다: </source>
        <translation type="vanished">No se ha podido crear la carpeta de registros: </translation>
    </message>
    <message>
        <source>일반 파일이 아닙니다</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>히스토리 잠금 파일(%1)을 쓸 수 없어 히스토리 파일을 읽거나 저장하지 않았습니다: %2</source>
        <translation>No se puede escribir el archivo de bloqueo del historial (%1); el archivo del historial no se ha leído ni guardado: %2</translation>
    </message>
    <message>
        <source>히스토리 파일(%1)을 저장하지 못했습니다. 파일은 그 전 내용 그대로입니다: %2</source>
        <translation>No se ha podido guardar el archivo del historial (%1). Conserva su contenido anterior: %2</translation>
    </message>
    <message>
        <source>로그 폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildHistoryTableModel</name>
    <message>
        <source>결과</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>프로젝트 · 대상</source>
        <translation>Proyecto · destino</translation>
    </message>
    <message>
        <source>변형/방식</source>
        <translation>Variante/método</translation>
    </message>
    <message>
        <source>버전 (빌드)</source>
        <translation>Versión (compilación)</translation>
    </message>
    <message>
        <source>시작 시각</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>소요</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>산출물 파일명</source>
        <translation>Nombre del artefacto</translation>
    </message>
</context>
<context>
    <name>BuildHistoryView</name>
    <message>
        <source>기록과 로그 파일을 삭제할까요?</source>
        <translation>¿Eliminar la entrada y su archivo de registro?</translation>
    </message>
    <message>
        <source>기록을 삭제할까요?</source>
        <translation>¿Eliminar la entrada?</translation>
    </message>
    <message>
        <source>산출물 파일은 지우지 않습니다. 저장된 전체 로그(logs/%1.log)만 함께 삭제됩니다.</source>
        <translation>Los artefactos no se eliminan. Solo se elimina con ella el registro completo guardado (logs/%1.log).</translation>
    </message>
    <message>
        <source>산출물과 로그 파일은 그대로 두고 목록에서만 지웁니다.</source>
        <translation>Solo se quita de la lista; el artefacto y el archivo de registro se conservan.</translation>
    </message>
    <message>
        <source>아카이브(%1)도 지우려면 「아카이브도 삭제」를 누르세요.</source>
        <translation>Para eliminar también el archive (%1), haz clic en «Eliminar también el archive».</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>로그와 함께 삭제</source>
        <translation>Eliminar con el registro</translation>
    </message>
    <message>
        <source>기록 삭제</source>
        <translation>Eliminar entrada</translation>
    </message>
    <message>
        <source>아카이브도 삭제</source>
        <translation>Eliminar también el archive</translation>
    </message>
    <message>
        <source>같은 프로젝트·대상·변형·방식에서 크기가 있는 직전 빌드 대비</source>
        <translation>Comparado con la compilación anterior del mismo proyecto·destino·variante·método que tiene tamaño</translation>
    </message>
    <message>
        <source>로그를 열지 않았습니다</source>
        <translation>No se ha abierto el registro</translation>
    </message>
    <message>
        <source>히스토리의 logs 폴더에 있는 로그 파일만 엽니다.
%1</source>
        <translation>Solo se abren archivos de registro de la carpeta logs del historial.
%1</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Markdown 복사</source>
        <translation>Copiar Markdown</translation>
    </message>
    <message>
        <source>읽음 처리</source>
        <translation>Marcar como leído</translation>
    </message>
    <message>
        <source>탭 배지의 새 기록 표시를 지웁니다</source>
        <translation>Quita la marca de entradas nuevas del distintivo de la pestaña</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>프로젝트 · 대상 · 버전 · 오류 검색</source>
        <translation>Buscar proyecto · destino · versión · error</translation>
    </message>
    <message>
        <source>빌드 기록</source>
        <translation>Historial de compilaciones</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>기록이 없습니다.</source>
        <translation>No hay entradas.</translation>
    </message>
    <message>
        <source>검색 조건에 맞는 항목이 없습니다.</source>
        <translation>Ningún elemento coincide con la búsqueda.</translation>
    </message>
    <message>
        <source>아직 %1 빌드 기록이 없습니다.
빌드가 끝나면 여기에 쌓입니다.</source>
        <translation>Aún no hay compilaciones de %1.
Aparecerán aquí cuando terminen.</translation>
    </message>
    <message>
        <source> 빌드가 끝나면 여기에 기록됩니다.</source>
        <translation type="vanished">: las compilaciones se registran aquí al terminar.</translation>
    </message>
    <message>
        <source>%1건 · 최근 %2</source>
        <translation type="vanished">Entradas: %1 · última %2</translation>
    </message>
    <message>
        <source>새 기록 %1</source>
        <translation>Nuevas: %1</translation>
    </message>
    <message>
        <source>표에 보이는 %1건을 Markdown 표로 복사합니다</source>
        <translation>Copia las %1 filas visibles como tabla Markdown</translation>
    </message>
    <message>
        <source>프로젝트 필터 해제</source>
        <translation>Quitar filtro de proyecto</translation>
    </message>
    <message>
        <source> 기록만 보기</source>
        <translation type="vanished">: ver solo este proyecto</translation>
    </message>
    <message>
        <source> 빌드 기록</source>
        <translation type="vanished">: historial de compilaciones</translation>
    </message>
    <message>
        <source> 트랙</source>
        <translation type="vanished"> (canal)</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>Lanzamiento por fases</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>성공</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>취소</source>
        <comment>the builds that were cancelled</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 빌드가 끝나면 여기에 기록됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n건 · 최근 %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 기록만 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 빌드 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation>Canal %1</translation>
    </message>
</context>
<context>
    <name>BuildPage</name>
    <message>
        <source>대기열</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>작업 대기열 · 실행 %1 · 대기 %2</source>
        <translation>Cola de trabajos · en curso %1 · en espera %2</translation>
    </message>
    <message>
        <source>작업 대기열 열기</source>
        <translation>Abrir cola de trabajos</translation>
    </message>
    <message>
        <source>작업 대기열</source>
        <translation>Cola de trabajos</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>대기열을 닫고 히스토리 탭에서 지난 빌드 기록을 봅니다</source>
        <translation>Cierra la cola y muestra las compilaciones anteriores en la pestaña Historial</translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>복사:</source>
        <translation>Copiar:</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>오류: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>모듈:</source>
        <translation>Módulo:</translation>
    </message>
    <message>
        <source>서명:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Gradle 작업:</source>
        <translation>Tareas de Gradle:</translation>
    </message>
    <message>
        <source>산출물:</source>
        <translation>Artefacto:</translation>
    </message>
    <message>
        <source>gradle 실행 중…</source>
        <translation>Ejecutando gradle…</translation>
    </message>
    <message>
        <source>작업: </source>
        <translation>Tarea: </translation>
    </message>
    <message>
        <source>Gradle 데몬 시작 중…</source>
        <translation>Iniciando el daemon de Gradle…</translation>
    </message>
    <message>
        <source>프로젝트 구성 중…</source>
        <translation>Configurando el proyecto…</translation>
    </message>
    <message>
        <source>의존성 다운로드 중…</source>
        <translation>Descargando dependencias…</translation>
    </message>
    <message>
        <source>Kotlin 컴파일 중…</source>
        <translation>Compilando Kotlin…</translation>
    </message>
    <message>
        <source>스킴:</source>
        <translation>Esquema:</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>ID de paquete</translation>
    </message>
    <message>
        <source>프로비저닝</source>
        <translation>Aprovisionamiento</translation>
    </message>
    <message>
        <source>ExportOptions 작성</source>
        <translation>Escritura de ExportOptions</translation>
    </message>
    <message>
        <source>xcodebuild 실행 중…</source>
        <translation>Ejecutando xcodebuild…</translation>
    </message>
    <message>
        <source>Archive 실패</source>
        <translation>Error de Archive</translation>
    </message>
    <message>
        <source>Export 실패</source>
        <translation>Error de Export</translation>
    </message>
    <message>
        <source>패키지 해석 중…</source>
        <translation>Resolviendo paquetes…</translation>
    </message>
    <message>
        <source>패키지 해석 완료</source>
        <translation>Paquetes resueltos</translation>
    </message>
    <message>
        <source>타깃 빌드 중…</source>
        <translation>Compilando targets…</translation>
    </message>
    <message>
        <source>코드 서명 중…</source>
        <translation>Firmando el código…</translation>
    </message>
    <message>
        <source>링킹 중…</source>
        <translation>Enlazando…</translation>
    </message>
    <message>
        <source>앱 번들 생성 중…</source>
        <translation>Creando el bundle de la app…</translation>
    </message>
    <message>
        <source>패키징 중…</source>
        <translation>Empaquetando…</translation>
    </message>
    <message>
        <source>IPA Export 중…</source>
        <translation>Exportando IPA…</translation>
    </message>
    <message>
        <source>빌드 준비 중…</source>
        <translation>Preparando la compilación…</translation>
    </message>
</context>
<context>
    <name>BuildRecord</name>
    <message>
        <source>성공</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>총 %1건</source>
        <translation type="vanished">Total: %1</translation>
    </message>
    <message>
        <source>| 결과 | 프로젝트 · 대상 | 변형/방식 | 버전 (빌드) | 시작 시각 | 소요 | 크기 | 산출물 파일명 |</source>
        <translation>| Resultado | Proyecto · destino | Variante/método | Versión (compilación) | Inicio | Duración | Tamaño | Nombre del artefacto |</translation>
    </message>
    <message numerus="yes">
        <source>총 %n건</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Bundletool</name>
    <message>
        <source>bundletool 다운로드 실패: %1</source>
        <translation>Error al descargar bundletool: %1</translation>
    </message>
    <message>
        <source>다운로드한 파일이 jar(zip) 형식이 아닙니다: %1</source>
        <translation>El archivo descargado no es un jar (zip): %1</translation>
    </message>
    <message>
        <source>bundletool 실행 확인 실패 (java -jar … version): %1</source>
        <translation>Error al comprobar que bundletool se ejecuta (java -jar … version): %1</translation>
    </message>
    <message>
        <source>bundletool jar 를 찾지 못했습니다: %1</source>
        <translation>No se ha encontrado el jar de bundletool: %1</translation>
    </message>
    <message>
        <source>다운로드한 bundletool jar 가 공개된 파일과 다릅니다 (SHA-256 불일치): %1</source>
        <translation>El jar de bundletool descargado no coincide con el archivo publicado (SHA-256 distinto): %1</translation>
    </message>
    <message>
        <source>https 주소가 아닙니다: %1</source>
        <translation>No es una dirección https: %1</translation>
    </message>
    <message>
        <source>%1분 안에 다 받지 못했습니다</source>
        <translation type="vanished">No se ha descargado entero en %1 min</translation>
    </message>
    <message>
        <source>%1초 동안 받은 것이 없어 멈췄습니다</source>
        <translation type="vanished">Detenido: no se ha recibido nada en %1 s</translation>
    </message>
    <message>
        <source>도구 폴더를 만들지 못했습니다: %1</source>
        <translation>No se ha podido crear la carpeta de herramientas: %1</translation>
    </message>
    <message>
        <source>받은 파일 %1, 공개된 파일 %2</source>
        <translation>Archivo descargado %1, archivo publicado %2</translation>
    </message>
    <message>
        <source>받은 파일을 도구 폴더로 옮기지 못했습니다: %1</source>
        <translation>No se ha podido mover el archivo descargado a la carpeta de herramientas: %1</translation>
    </message>
    <message>
        <source>출력: </source>
        <translation>Salida: </translation>
    </message>
    <message numerus="yes">
        <source>%n분 안에 다 받지 못했습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 동안 받은 것이 없어 멈췄습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyGate</name>
    <message>
        <source>다른 작업이 진행 중입니다 (%1). 끝난 뒤 다시 하세요.</source>
        <translation>Hay otro trabajo en curso (%1). Vuelve a intentarlo cuando termine.</translation>
    </message>
</context>
<context>
    <name>CancellationError</name>
    <message>
        <source>취소됨</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>CodeSignIdentity</name>
    <message>
        <source>만료됨</source>
        <translation>Caducado</translation>
    </message>
</context>
<context>
    <name>DependencyController</name>
    <message>
        <source>종류별</source>
        <translation>Por tipo</translation>
    </message>
    <message>
        <source>폴더별</source>
        <translation>Por carpeta</translation>
    </message>
    <message>
        <source>gradlew :%1:dependencies --configuration %2 실행 중…</source>
        <translation>Ejecutando gradlew :%1:dependencies --configuration %2…</translation>
    </message>
    <message>
        <source>Gradle 실행 실패: %1</source>
        <translation>Error al ejecutar Gradle: %1</translation>
    </message>
    <message>
        <source>완료 · %1 · 직접 %2 · 전이 %3</source>
        <translation>Completado · %1 · directas %2 · transitivas %3</translation>
    </message>
    <message>
        <source> · 트리를 찾지 못했습니다. 구성 이름을 확인하세요.
</source>
        <translation> · no se ha encontrado el árbol. Revisa el nombre de la configuración.
</translation>
    </message>
    <message>
        <source>%1 (새 버전)</source>
        <translation>%1 (versión nueva)</translation>
    </message>
    <message>
        <source>%1 (비교 불가)</source>
        <translation>%1 (no comparable)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>조회 실패</source>
        <translation>Error de consulta</translation>
    </message>
    <message>
        <source>업데이트 중</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>다른 항목을 업데이트하는 중입니다</source>
        <translation>Se está actualizando otro elemento</translation>
    </message>
    <message>
        <source>빌드 중</source>
        <translation>Compilando</translation>
    </message>
    <message>
        <source>이미 최신 버전입니다</source>
        <translation>Ya es la última versión</translation>
    </message>
    <message>
        <source>현재 버전을 비교할 수 없습니다</source>
        <translation>No se puede comparar la versión actual</translation>
    </message>
    <message>
        <source>최신 버전 조회에 실패했습니다</source>
        <translation>Error al consultar la última versión</translation>
    </message>
    <message>
        <source>최신 버전을 먼저 확인하세요</source>
        <translation>Consulta primero las últimas versiones</translation>
    </message>
    <message>
        <source>%1 %2 → %3 업데이트 중…</source>
        <translation>Actualizando %1 %2 → %3…</translation>
    </message>
    <message>
        <source>업데이트 실패: %1</source>
        <translation>Error al actualizar: %1</translation>
    </message>
    <message>
        <source>변경된 파일이 없습니다 — 로그를 확인하세요</source>
        <translation>No ha cambiado ningún archivo — revisa el registro</translation>
    </message>
    <message>
        <source>업데이트 실패: %1 (변경된 파일 없음)</source>
        <translation>Error al actualizar: %1 (no ha cambiado ningún archivo)</translation>
    </message>
    <message>
        <source>xcodebuild -resolvePackageDependencies 실패 — 파일은 수정됐습니다. 로그를 확인하세요.</source>
        <translation>Error de xcodebuild -resolvePackageDependencies — los archivos se han modificado. Revisa el registro.</translation>
    </message>
    <message>
        <source>업데이트 후 resolve 실패: %1</source>
        <translation>Error de resolve tras actualizar: %1</translation>
    </message>
    <message>
        <source>업데이트 반영 안 됨: %1 → resolve 결과 %2</source>
        <translation>Actualización no aplicada: %1 → resolve da %2</translation>
    </message>
    <message>
        <source>업데이트 완료: %1 %2 → %3</source>
        <translation>Actualizado: %1 %2 → %3</translation>
    </message>
    <message>
        <source> · 다른 프로젝트로 바뀌어 목록은 새로고침하지 않았습니다</source>
        <translation> · el proyecto ha cambiado; no se ha actualizado la lista</translation>
    </message>
    <message>
        <source>README 를 열지 않았습니다: %1</source>
        <translation>No se ha abierto el README: %1</translation>
    </message>
    <message>
        <source>저장 실패: %1</source>
        <translation>Error al guardar: %1</translation>
    </message>
    <message>
        <source>README 저장 중</source>
        <translation>Guardando README</translation>
    </message>
    <message>
        <source>resolve 후 %1 %2 고정됐습니다 (목표 %3) — 다른 패키지나 프로젝트의 요구 범위를 확인하세요. 로그에 파일별 결과가 있습니다.</source>
        <extracomment>%1 is the package and %2 the version, each with its particle: &quot;Alamofire 가&quot;, &quot;5.8.1 로&quot;.</extracomment>
        <translation>Tras resolve, %1 queda fijado en %2 (objetivo %3) — revisa los rangos que piden otros paquetes o el proyecto. El registro tiene el resultado por archivo.</translation>
    </message>
    <message>
        <source>Swift 패키지 업데이트는 xcodebuild 로 패키지를 다시 맞춥니다. %1</source>
        <translation>La actualización de paquetes Swift vuelve a ajustar los paquetes con xcodebuild. %1</translation>
    </message>
    <message>
        <source>업데이트하지 않음: %1</source>
        <translation>Sin actualizar: %1</translation>
    </message>
    <message>
        <source>%1 프로젝트 밖의 파일을 가리키는 링크입니다</source>
        <translation type="vanished">%1 es un enlace a un archivo fuera del proyecto</translation>
    </message>
</context>
<context>
    <name>DependencyDetailPane</name>
    <message>
        <source>↗</source>
        <translation>↗</translation>
    </message>
    <message>
        <source>(비교 불가)</source>
        <translation>(no comparable)</translation>
    </message>
    <message>
        <source>조회 실패 · %1</source>
        <translation>Error de consulta · %1</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  현재 버전이 최신</source>
        <translation>%1  ·  %2  ·  la versión actual es la última</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  비교 불가</source>
        <translation>%1  ·  %2  ·  no comparable</translation>
    </message>
    <message>
        <source>조회 대상 아님</source>
        <translation>No se consulta</translation>
    </message>
    <message>
        <source>— (「최신 버전 확인」으로 조회)</source>
        <translation>— (consulta con «Buscar últimas versiones»)</translation>
    </message>
    <message>
        <source>조회 중…</source>
        <translation>Consultando…</translation>
    </message>
    <message>
        <source>SemVer 태그/릴리스 없음</source>
        <translation>Sin etiquetas/versiones SemVer</translation>
    </message>
    <message>
        <source>저장소</source>
        <translation>Repositorio</translation>
    </message>
    <message>
        <source>좌표</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>  ·  선언 %1 → Gradle 이 맞춤</source>
        <translation>  ·  declarada %1 → ajustada por Gradle</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>Versión actual</translation>
    </message>
    <message>
        <source>요구 버전</source>
        <translation>Versión requerida</translation>
    </message>
    <message>
        <source>로컬 패키지 (pbxproj 요구 버전 없음)</source>
        <translation>Paquete local (sin versión requerida en pbxproj)</translation>
    </message>
    <message>
        <source>pbxproj 에서 패키지 참조를 찾지 못했습니다</source>
        <translation>No se ha encontrado la referencia del paquete en pbxproj</translation>
    </message>
    <message>
        <source>선언 위치</source>
        <translation>Declarada en</translation>
    </message>
    <message>
        <source>Gradle 실행 결과 항목 — 선언된 의존성 보기에서 업데이트할 수 있습니다</source>
        <translation>Elemento de la ejecución de Gradle — actualízalo desde la vista de dependencias declaradas</translation>
    </message>
    <message>
        <source>찾지 못했습니다 (동적 버전 · 미해결 참조 · 카탈로그 항목 없음)</source>
        <translation>No encontrado (versión dinámica · referencia sin resolver · sin entrada en el catálogo)</translation>
    </message>
    <message>
        <source>구성</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>비고</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>최신 버전</source>
        <translation>Última versión</translation>
    </message>
    <message>
        <source>새 버전</source>
        <translation>Versión nueva</translation>
    </message>
    <message>
        <source>저장소 열기</source>
        <translation>Abrir repositorio</translation>
    </message>
    <message>
        <source>원격 저장소 URL 이 아닙니다</source>
        <translation>No es la URL de un repositorio remoto</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>업데이트 로그</source>
        <translation>Registro de actualización</translation>
    </message>
    <message>
        <source>진행 중…</source>
        <translation>En curso…</translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation>Sin registros</translation>
    </message>
</context>
<context>
    <name>DependencyListView</name>
    <message>
        <source>네이티브</source>
        <translation>Nativas</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>외부 라이브러리</source>
        <translation>Bibliotecas externas</translation>
    </message>
    <message>
        <source>Markdown 복사</source>
        <translation>Copiar Markdown</translation>
    </message>
    <message>
        <source>텍스트 복사</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>최신 버전 확인</source>
        <translation>Buscar últimas versiones</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source> 외부 라이브러리</source>
        <translation>: bibliotecas externas</translation>
    </message>
    <message>
        <source>미확인 항목만 조회 (%1)</source>
        <translation>Consultar solo las no comprobadas (%1)</translation>
    </message>
    <message>
        <source>전부 다시 조회 (%1)</source>
        <translation>Volver a consultar todas (%1)</translation>
    </message>
    <message>
        <source>조회 취소</source>
        <translation>Cancelar consulta</translation>
    </message>
    <message>
        <source>이름 · 좌표 · 버전 검색</source>
        <translation>Buscar nombre · coordenadas · versión</translation>
    </message>
    <message>
        <source>종류별 또는 폴더별로 묶어 봅니다</source>
        <translation>Agrupa por tipo o por carpeta</translation>
    </message>
    <message>
        <source>원격 저장소</source>
        <translation>Repositorio remoto</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>프로젝트를 먼저 선택하세요.</source>
        <translation>Selecciona primero un proyecto.</translation>
    </message>
    <message>
        <source>외부 라이브러리를 찾지 못했습니다.</source>
        <translation>No se han encontrado bibliotecas externas.</translation>
    </message>
    <message>
        <source>검색 조건에 맞는 항목이 없습니다.</source>
        <translation>Ningún elemento coincide con la búsqueda.</translation>
    </message>
    <message>
        <source>목록을 읽는 중입니다</source>
        <translation>Leyendo la lista</translation>
    </message>
    <message>
        <source>프로젝트를 고르면 표시됩니다. 기본은 앱 빌드 탭에서 고른 프로젝트입니다.</source>
        <translation>Se muestra al seleccionar un proyecto. Por defecto, el proyecto seleccionado en la pestaña Compilación de apps.</translation>
    </message>
    <message>
        <source>%1 · %2개</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>%1/%2 취소</source>
        <translation>%1/%2 Cancelar</translation>
    </message>
    <message>
        <source>최신 버전 조회 중… %1/%2 · 클릭하면 조회를 취소합니다</source>
        <translation>Buscando últimas versiones… %1/%2 · haz clic para cancelar</translation>
    </message>
    <message>
        <source>조회할 원격 SPM · Gradle 항목이 없습니다</source>
        <translation>No hay elementos SPM · Gradle remotos que consultar</translation>
    </message>
    <message>
        <source>라이브러리를 읽는 중…</source>
        <translation>Leyendo bibliotecas…</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>최신</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>업체</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>끌어온 곳</source>
        <translation>Traída por</translation>
    </message>
    <message>
        <source>비고</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>새 버전 %1 · %2</source>
        <translation>Versión nueva %1 · %2</translation>
    </message>
    <message>
        <source> · 현재 %1</source>
        <translation> · actual %1</translation>
    </message>
    <message>
        <source>최신 %1 · %2 · 현재 버전이 최신입니다</source>
        <translation>Última %1 · %2 · la versión actual es la última</translation>
    </message>
    <message>
        <source>비교 불가</source>
        <translation>No comparable</translation>
    </message>
    <message>
        <source>최신 %1 · %2 · 브랜치/리비전 고정 또는 동적 버전이라 현재 버전과 비교할 수 없습니다</source>
        <translation>Última %1 · %2 · fijada a una rama/revisión o versión dinámica; no se puede comparar con la versión actual</translation>
    </message>
    <message>
        <source>조회 실패</source>
        <translation>Error de consulta</translation>
    </message>
    <message>
        <source>「최신 버전 확인」을 누르면 조회합니다</source>
        <translation>Haz clic en «Buscar últimas versiones» para consultar</translation>
    </message>
    <message>
        <source>조회 중…</source>
        <translation>Consultando…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>SemVer 형식의 태그/릴리스를 찾지 못했습니다</source>
        <translation>No se han encontrado etiquetas/versiones con formato SemVer</translation>
    </message>
    <message>
        <source>캐시 없음</source>
        <translation>Sin caché</translation>
    </message>
    <message>
        <source>직접</source>
        <translation>Directa</translation>
    </message>
    <message>
        <source>%1 → %2: pbxproj 요구 버전 · Package.resolved 를 고치고 xcodebuild -resolvePackageDependencies 를 실행합니다</source>
        <translation>%1 → %2: modifica la versión requerida en pbxproj · Package.resolved y ejecuta xcodebuild -resolvePackageDependencies</translation>
    </message>
    <message>
        <source>%1 → %2: %3 의 버전을 고쳐 씁니다</source>
        <translation>%1 → %2: reescribe la versión en %3</translation>
    </message>
    <message>
        <source>선언 위치</source>
        <translation>Declarada en</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>README 만들기</source>
        <translation>Crear README</translation>
    </message>
    <message>
        <source>위 프로젝트 줄에서 스킴을 먼저 선택하세요</source>
        <translation>Selecciona primero un esquema en la fila del proyecto de arriba</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 스킴을 먼저 선택하세요</source>
        <translation>Selecciona primero un esquema en la pestaña Compilación de apps</translation>
    </message>
    <message>
        <source>%1 외 %2개</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>원격 SPM · Gradle · 플러그인 %1개의 최신 버전을 조회합니다 (미확인 %2개). %3-클릭하면 캐시를 무시하고 전부 다시 조회합니다.</source>
        <translation>Consulta las últimas versiones de %1 elementos remotos SPM · Gradle · plugins (%2 sin comprobar). %3-clic para ignorar la caché y volver a consultar todo.</translation>
    </message>
    <message numerus="yes">
        <source>최신 버전 조회 %n개가 저장소에 닿지 못했습니다. 인터넷 연결을 확인한 뒤 「최신 버전 확인」으로 다시 조회하세요.</source>
        <translation>
            <numerusform>%n consulta de última versión no ha llegado a su repositorio. Comprueba la conexión a Internet y vuelve a consultar con «Buscar últimas versiones».</numerusform>
            <numerusform>%n consultas de última versión no han llegado a sus repositorios. Comprueba la conexión a Internet y vuelve a consultar con «Buscar últimas versiones».</numerusform>
        </translation>
    </message>
    <message>
        <source>README 편집</source>
        <translation>Editar README</translation>
    </message>
</context>
<context>
    <name>DependencyLookupError</name>
    <message>
        <source>%1 시간 초과</source>
        <translation>%1: tiempo agotado</translation>
    </message>
    <message>
        <source>git 명령을 찾을 수 없습니다.</source>
        <translation>No se encuentra el comando git.</translation>
    </message>
    <message>
        <source>%1 의 주소를 찾지 못했습니다 — 인터넷 연결을 확인하세요.</source>
        <translation>No se ha encontrado la dirección de %1 — comprueba la conexión a Internet.</translation>
    </message>
    <message>
        <source>%1 에 연결하지 못했습니다 — 인터넷 연결을 확인하세요.</source>
        <translation>No se ha podido conectar con %1 — comprueba la conexión a Internet.</translation>
    </message>
</context>
<context>
    <name>DependencyRelationsPanel</name>
    <message>
        <source>끌어온 경로 %1</source>
        <translation>Traída por %1 rutas</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리 %1</source>
        <translation>Trae %1 bibliotecas</translation>
    </message>
    <message>
        <source>%1곳에서 끌어옵니다. 빼거나 버전을 바꾸려면 모든 경로의 부모를 함께 봐야 합니다.</source>
        <translation>Se trae desde %1 sitios. Para quitarla o cambiar su versión, revisa los padres de todas las rutas.</translation>
    </message>
    <message>
        <source>build.gradle 에 직접 선언했습니다.</source>
        <translation>Declarada directamente en build.gradle.</translation>
    </message>
    <message>
        <source>이 경로의 부모 라이브러리를 올리거나 exclude 하면 바뀝니다.</source>
        <translation>Cambia si actualizas o excluyes (exclude) la biblioteca padre de esta ruta.</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리가 없습니다.</source>
        <translation>No trae ninguna biblioteca.</translation>
    </message>
    <message>
        <source>%1 넣으면 함께 들어오는 라이브러리입니다.</source>
        <extracomment>%1 is the library with its particle: &quot;retrofit 을&quot;.</extracomment>
        <translation>Bibliotecas que llegan al añadir %1.</translation>
    </message>
</context>
<context>
    <name>DependencyReport</name>
    <message>
        <source>총 %1개</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 업체 | 용도 | 최근 변경 | 위치 |</source>
        <translation>| Nombre | Versión | Proveedor | Uso | Último cambio | Ubicación |</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 최신 | 위치 | 비고 |</source>
        <translation>| Nombre | Versión | Última | Ubicación | Notas |</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 위치 | 비고 |</source>
        <translation>| Nombre | Versión | Ubicación | Notas |</translation>
    </message>
</context>
<context>
    <name>DependencySidebar</name>
    <message>
        <source>새 버전 %1</source>
        <translation>Versión nueva %1</translation>
    </message>
    <message>
        <source>네이티브 %1</source>
        <translation>Nativas %1</translation>
    </message>
    <message>
        <source> · 16KB 미지원 %1</source>
        <translation> · sin 16 KB %1</translation>
    </message>
    <message>
        <source>네이티브 라이브러리 없음</source>
        <translation>Sin bibliotecas nativas</translation>
    </message>
    <message>
        <source>16KB 미지원 %1</source>
        <translation>Sin 16 KB %1</translation>
    </message>
    <message>
        <source>ndkVersion 선언 없음</source>
        <translation>Sin ndkVersion declarado</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source> 외</source>
        <translation> y más</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리 없음</source>
        <translation>No trae bibliotecas</translation>
    </message>
    <message>
        <source>직접 의존성별</source>
        <translation>Por dependencia directa</translation>
    </message>
</context>
<context>
    <name>DependencyTree</name>
    <message>
        <source>직접</source>
        <translation>Directa</translation>
    </message>
    <message>
        <source>전이 (depth %1)</source>
        <translation>Transitiva (profundidad %1)</translation>
    </message>
    <message>
        <source>선언 %1</source>
        <translation>Declarada %1</translation>
    </message>
</context>
<context>
    <name>DependencyTreeRows</name>
    <message>
        <source>(위에서 펼침)</source>
        <translation>(desplegada arriba)</translation>
    </message>
</context>
<context>
    <name>DependencyUpdater</name>
    <message>
        <source>선언 위치가 바뀌어 수정하지 못했습니다 (%1)</source>
        <translation>La declaración se ha movido; no se ha podido modificar (%1)</translation>
    </message>
    <message>
        <source>버전을 해석하지 못했습니다: %1</source>
        <translation>No se ha podido resolver la versión: %1</translation>
    </message>
    <message>
        <source>읽기 실패: %1</source>
        <translation>Error de lectura: %1</translation>
    </message>
    <message>
        <source>쓰기 실패: %1 · %2</source>
        <translation>Error de escritura: %1 · %2</translation>
    </message>
    <message>
        <source>정규식 오류</source>
        <translation>Error de expresión regular</translation>
    </message>
    <message>
        <source>정규식 오류: %1</source>
        <translation>Error de expresión regular: %1</translation>
    </message>
    <message>
        <source>%1 · %2곳</source>
        <translation>%1 · %2 sitios</translation>
    </message>
    <message>
        <source>선언 위치를 찾지 못했습니다</source>
        <translation>No se ha encontrado la declaración</translation>
    </message>
    <message>
        <source>%1 수정</source>
        <translation>Modificar %1</translation>
    </message>
    <message>
        <source> (같은 좌표 %1곳 — kapt · kaptTest 처럼 설정만 다른 선언)</source>
        <translation> (%1 sitios con las mismas coordenadas — declaraciones que solo cambian de configuración, como kapt · kaptTest)</translation>
    </message>
</context>
<context>
    <name>DependencyVersionService</name>
    <message>
        <source>알 수 없는 오류</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>group:artifact 가 비어 있습니다</source>
        <translation>group:artifact está vacío</translation>
    </message>
    <message>
        <source>플러그인 id 가 비어 있습니다</source>
        <translation>El id del plugin está vacío</translation>
    </message>
    <message>
        <source>원격 저장소 URL 이 아닙니다: %1</source>
        <translation>No es la URL de un repositorio remoto: %1</translation>
    </message>
    <message>
        <source>SSH 호스트 키를 확인하지 못했습니다 — 터미널에서 %1 에 한 번 접속해 known_hosts 에 등록한 뒤 다시 확인하세요 (%2)</source>
        <translation>No se ha podido verificar la clave de host SSH — conéctate una vez a %1 desde un terminal para añadirla a known_hosts y vuelve a comprobar (%2)</translation>
    </message>
    <message>
        <source>git ls-remote 의 답이 %1 넘어 끝까지 읽지 않았습니다 — 잘린 태그 목록으로는 최신 버전을 정하지 않습니다.</source>
        <translation>La respuesta de git ls-remote supera %1 y no se ha leído entera — no se decide la última versión con una lista de etiquetas cortada.</translation>
    </message>
</context>
<context>
    <name>DeviceInstaller</name>
    <message>
        <source>파일이 없습니다: %1</source>
        <translation>No se encuentra el archivo: %1</translation>
    </message>
    <message>
        <source>IPA 안에서 Payload/*.app 을 찾지 못했습니다: %1</source>
        <translation>No se ha encontrado Payload/*.app en el IPA: %1</translation>
    </message>
    <message>
        <source>devicectl 오류: %1</source>
        <translation>Error de devicectl: %1</translation>
    </message>
    <message>
        <source>bundletool 실패: %1</source>
        <translation>Error de bundletool: %1</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>Error al ejecutar el proceso: %1</translation>
    </message>
    <message>
        <source>· 실행:</source>
        <translation>· Ejecutar:</translation>
    </message>
    <message>
        <source>기기 목록을 %1초 안에 받지 못했습니다. Xcode · 기기 연결을 확인한 뒤 다시 시도하세요</source>
        <translation type="vanished">No se ha recibido la lista de dispositivos en %1 s. Revisa Xcode · la conexión del dispositivo y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>xcrun devicectl (Xcode 15 이상 필요)</source>
        <translation>xcrun devicectl (requiere Xcode 15 o posterior)</translation>
    </message>
    <message>
        <source>기기 목록 JSON 이 만들어지지 않았습니다 (exit %1)</source>
        <translation>No se ha generado el JSON de la lista de dispositivos (exit %1)</translation>
    </message>
    <message>
        <source>기기 목록 JSON 형식을 읽지 못했습니다 (exit %1)</source>
        <translation>No se ha podido leer el formato JSON de la lista de dispositivos (exit %1)</translation>
    </message>
    <message>
        <source>기기 목록 실패 (exit %1) · %2</source>
        <translation>Error en la lista de dispositivos (exit %1) · %2</translation>
    </message>
    <message>
        <source>adb devices 가 %1초 동안 응답하지 않아 중단했습니다. USB 연결을 확인하거나 `adb kill-server` 후 다시 시도하세요</source>
        <translation type="vanished">adb devices no ha respondido en %1 s y se ha detenido. Revisa la conexión USB o ejecuta `adb kill-server` y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>adb devices 실패 (exit %1)</source>
        <translation>Error de adb devices (exit %1)</translation>
    </message>
    <message>
        <source>에뮬레이터</source>
        <translation>Emulador</translation>
    </message>
    <message>
        <source>오프라인 (응답 없음)</source>
        <translation>Sin conexión (no responde)</translation>
    </message>
    <message>
        <source>USB 디버깅 허용 안 됨 (기기에서 승인)</source>
        <translation>Depuración USB no permitida (apruébala en el dispositivo)</translation>
    </message>
    <message>
        <source>USB 접근 권한 없음</source>
        <translation>Sin permiso de acceso USB</translation>
    </message>
    <message>
        <source>사용 불가 (%1)</source>
        <translation>No disponible (%1)</translation>
    </message>
    <message>
        <source>페어링 안 됨 (기기에서 신뢰 허용)</source>
        <translation>No emparejado (acepta «Confiar» en el dispositivo)</translation>
    </message>
    <message>
        <source>설치할 수 없는 기기</source>
        <translation>El dispositivo no puede instalar</translation>
    </message>
    <message>
        <source>페어링됨 · 연결 끊김</source>
        <translation>Emparejado · desconectado</translation>
    </message>
    <message>
        <source>연결 안 됨</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>개발자 모드가 꺼져 있습니다. Development · Ad Hoc 빌드는 설정 &gt; 개인정보 보호 및 보안 &gt; 개발자 모드를 켜야 설치됩니다.</source>
        <translation>El modo de desarrollador está desactivado. Las compilaciones Development · Ad Hoc solo se instalan con Ajustes &gt; Privacidad y seguridad &gt; Modo de desarrollador activado.</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>No se ha podido crear la carpeta de trabajo: %1</translation>
    </message>
    <message>
        <source>· IPA 압축 해제: %1</source>
        <translation>· Descomprimiendo IPA: %1</translation>
    </message>
    <message>
        <source>IPA 압축 해제 실패 (exit %1). 파일이 손상되었는지 확인하세요</source>
        <translation>Error al descomprimir el IPA (exit %1). Comprueba si el archivo está dañado</translation>
    </message>
    <message>
        <source>· 설치: %1 → %2</source>
        <translation>· Instalando: %1 → %2</translation>
    </message>
    <message>
        <source>✅ 설치 완료: %1 → %2</source>
        <translation>✅ Instalado: %1 → %2</translation>
    </message>
    <message>
        <source>작업 폴더에 쓰지 못했습니다: %1</source>
        <translation>No se ha podido escribir en la carpeta de trabajo: %1</translation>
    </message>
    <message>
        <source>· 서명: %1 (alias %2)</source>
        <translation>· Firma: %1 (alias %2)</translation>
    </message>
    <message>
        <source>※ 키스토어 미지정 · 디버그 키스토어(~/.android/debug.keystore)로 서명합니다</source>
        <translation>※ Sin almacén de claves · se firma con el almacén de claves de depuración (~/.android/debug.keystore)</translation>
    </message>
    <message>
        <source>⚠️ 키스토어가 없고 ~/.android/debug.keystore 도 없어 서명되지 않은 APK 가 만들어집니다. 설치에 실패하면 키스토어를 지정하세요</source>
        <translation>⚠️ No hay almacén de claves ni ~/.android/debug.keystore; se generará un APK sin firmar. Si falla la instalación, indica un almacén de claves</translation>
    </message>
    <message>
        <source>· bundletool build-apks (universal): %1</source>
        <translation>· bundletool build-apks (universal): %1</translation>
    </message>
    <message>
        <source>universal.apk 를 .apks 에서 꺼내지 못했습니다 (exit %1)</source>
        <translation>No se ha podido extraer universal.apk del .apks (exit %1)</translation>
    </message>
    <message>
        <source>· 설치: universal.apk → %1</source>
        <translation>· Instalando: universal.apk → %1</translation>
    </message>
    <message>
        <source> (서명되지 않은 APK · 키스토어를 지정하세요)</source>
        <translation> (APK sin firmar · indica un almacén de claves)</translation>
    </message>
    <message>
        <source>✅ 설치 완료: %1 (universal APK) → %2</source>
        <translation>✅ Instalado: %1 (APK universal) → %2</translation>
    </message>
    <message>
        <source>설치할 산출물이 없습니다</source>
        <translation>No hay ningún artefacto que instalar</translation>
    </message>
    <message>
        <source>AAB 설치에는 bundletool.jar가 필요합니다 (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>Para instalar un AAB se necesita bundletool.jar (descárgalo en Compilación de apps › Herramientas › Android SDK · bundletool)</translation>
    </message>
    <message>
        <source>설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>No es un archivo instalable (.ipa · .apk · .aab)</translation>
    </message>
    <message>
        <source>산출물 파일을 찾을 수 없습니다</source>
        <translation>No se encuentra el archivo del artefacto</translation>
    </message>
    <message>
        <source>키스토어 파일이 없습니다: %1</source>
        <translation>No se encuentra el archivo del almacén de claves: %1</translation>
    </message>
    <message>
        <source>키스토어 키 별칭(alias)을 입력하세요</source>
        <translation>Escribe el alias de la clave del almacén de claves</translation>
    </message>
    <message>
        <source>키스토어 비밀번호를 입력하세요</source>
        <translation>Escribe la contraseña del almacén de claves</translation>
    </message>
    <message>
        <source>설치 결과 JSON 을 읽지 못했습니다 (exit %1)</source>
        <translation>No se ha podido leer el JSON del resultado de la instalación (exit %1)</translation>
    </message>
    <message>
        <source>기기에서 개발자 모드를 켜세요 (설정 &gt; 개인정보 보호 및 보안 &gt; 개발자 모드)</source>
        <translation>Activa el modo de desarrollador en el dispositivo (Ajustes &gt; Privacidad y seguridad &gt; Modo de desarrollador)</translation>
    </message>
    <message>
        <source>기기를 찾지 못했습니다. USB · Wi-Fi 연결과 페어링(신뢰)을 확인하세요</source>
        <translation>No se ha encontrado el dispositivo. Revisa la conexión USB · Wi-Fi y el emparejamiento (confianza)</translation>
    </message>
    <message>
        <source>올바른 .app 번들이 아닙니다 (IPA 를 풀어 Payload/*.app 을 설치해야 합니다)</source>
        <translation>No es un bundle .app válido (hay que descomprimir el IPA para instalar Payload/*.app)</translation>
    </message>
    <message>
        <source>기기 잠금을 해제한 뒤 다시 시도하세요</source>
        <translation>Desbloquea el dispositivo y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>서명을 확인하세요: Development · Ad Hoc 프로파일에 이 기기 UDID 가 포함되어야 합니다 (App Store 서명 빌드는 설치할 수 없습니다)</source>
        <translation>Revisa la firma: el perfil Development · Ad Hoc debe incluir el UDID de este dispositivo (las compilaciones firmadas para App Store no se pueden instalar)</translation>
    </message>
    <message>
        <source>기기를 찾지 못했습니다 · %1</source>
        <translation>No se ha encontrado el dispositivo · %1</translation>
    </message>
    <message>
        <source>연결된 기기가 없습니다 · %1</source>
        <translation>No hay dispositivos conectados · %1</translation>
    </message>
    <message>
        <source>adb install 실패 (exit %1)</source>
        <translation>Error de adb install (exit %1)</translation>
    </message>
    <message>
        <source>같은 패키지가 다른 키로 서명되어 설치되어 있습니다. 기기에서 기존 앱을 삭제한 뒤 다시 시도하세요</source>
        <translation>El mismo paquete está instalado con otra clave de firma. Elimina la app del dispositivo y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>기기 저장 공간이 부족합니다</source>
        <translation>No hay espacio suficiente en el dispositivo</translation>
    </message>
    <message>
        <source>기기에 더 높은 versionCode 가 설치되어 있습니다 (다운그레이드 불가). 기존 앱을 삭제하거나 versionCode 를 올리세요</source>
        <translation>El dispositivo tiene instalado un versionCode mayor (no se puede bajar de versión). Elimina la app o sube el versionCode</translation>
    </message>
    <message>
        <source>android:testOnly 로 표시된 APK 라 설치가 거부되었습니다. 테스트 전용 빌드인지 확인하세요 (adb install -t 로만 허용)</source>
        <translation>Instalación rechazada: el APK está marcado como android:testOnly. Comprueba si es una compilación solo de prueba (solo se admite con adb install -t)</translation>
    </message>
    <message>
        <source>기기의 Android 버전이 앱의 minSdk 보다 낮습니다</source>
        <translation>La versión de Android del dispositivo es inferior al minSdk de la app</translation>
    </message>
    <message>
        <source>기기 CPU 아키텍처(ABI)에 맞는 네이티브 라이브러리가 없습니다</source>
        <translation>No hay bibliotecas nativas para la arquitectura de CPU (ABI) del dispositivo</translation>
    </message>
    <message>
        <source>APK 가 서명되지 않았거나 손상되었습니다. 서명 설정을 확인하세요</source>
        <translation>El APK no está firmado o está dañado. Revisa los ajustes de firma</translation>
    </message>
    <message>
        <source>기기에서 설치가 거부되었습니다 (USB 로 설치 허용을 확인하세요)</source>
        <translation>El dispositivo ha rechazado la instalación (comprueba que se permite instalar por USB)</translation>
    </message>
    <message>
        <source>기기의 앱 검증에 실패했습니다 (Play 프로텍트 · 검증 설정)</source>
        <translation>Error en la verificación de apps del dispositivo (Play Protect · ajustes de verificación)</translation>
    </message>
    <message>
        <source>bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>bundletool.jar (descárgalo en Compilación de apps › Herramientas › Android SDK · bundletool)</translation>
    </message>
    <message>
        <source>연결된 기기를 읽을 도구(%1)가 없습니다. libimobiledevice-utils 패키지를 설치한 뒤 다시 시도하세요.</source>
        <translation>No hay ninguna herramienta (%1) para leer los dispositivos conectados. Instala el paquete libimobiledevice-utils y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>연결된 기기 목록을 읽지 못했습니다 (exit %1)</source>
        <translation>No se ha podido leer la lista de dispositivos conectados (exit %1)</translation>
    </message>
    <message>
        <source>기기 정보를 읽지 못했습니다 (exit %1)</source>
        <translation>No se han podido leer los datos del dispositivo (exit %1)</translation>
    </message>
    <message>
        <source>기기가 이 컴퓨터를 아직 신뢰하지 않습니다. 기기의 잠금을 풀고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 읽으세요.</source>
        <translation>El dispositivo aún no confía en este ordenador. Desbloquéalo, toca «Confiar» y vuelve a leer.</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. 설치 경로를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 를&quot;.</extracomment>
        <translation>No se ha encontrado %1. Revisa la ruta de instalación.</translation>
    </message>
    <message>
        <source>%1 %2초 동안 응답하지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 가&quot;.</extracomment>
        <translation type="vanished">%1 no ha respondido en %2 s y se ha detenido</translation>
    </message>
    <message>
        <source>%1 시그널 %2 끝났습니다 (종료 코드 %3) · 도구가 비정상 종료됐거나 외부에서 종료됐습니다</source>
        <extracomment>%1 is the tool and %2 the signal&apos;s number, each with its particle: &quot;adb 가&quot;, &quot;9 로&quot;.</extracomment>
        <translation>%1 ha terminado por la señal %2 (código de salida %3) · la herramienta ha fallado o se ha detenido desde fuera</translation>
    </message>
    <message>
        <source>%1 의 출력이 %2 KB 를 넘어 읽기를 멈췄습니다. 도구와 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>La salida de %1 supera %2 KB y se ha dejado de leer. Revisa la herramienta y la conexión del dispositivo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>iPhone 과 통신하는 기기 서비스(usbmuxd)가 설치되어 있지 않습니다. 터미널에서 sudo apt-get install usbmuxd 로 설치한 뒤 기기를 다시 연결하세요.</source>
        <translation>El servicio de dispositivos que se comunica con el iPhone (usbmuxd) no está instalado. Instálalo desde un terminal con sudo apt-get install usbmuxd y vuelve a conectar el dispositivo.</translation>
    </message>
    <message>
        <source>기기가 USB 에 연결되어 있지만 기기 서비스(usbmuxd)가 실행 중이 아닙니다. 기기를 뽑았다가 다시 연결하거나 터미널에서 sudo systemctl restart usbmuxd 를 실행한 뒤 다시 읽으세요.</source>
        <translation>El dispositivo está conectado por USB, pero el servicio de dispositivos (usbmuxd) no está en ejecución. Desconecta y vuelve a conectar el dispositivo, o ejecuta sudo systemctl restart usbmuxd en un terminal, y vuelve a leer.</translation>
    </message>
    <message>
        <source>연결된 기기를 %1초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation type="vanished">No se han podido leer todos los dispositivos conectados en %1 s. Revisa la conexión del dispositivo y vuelve a intentarlo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 동안 응답하지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 가&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>기기 목록을 %n초 안에 받지 못했습니다. Xcode · 기기 연결을 확인한 뒤 다시 시도하세요</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>연결된 기기를 %n초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>adb devices 가 %n초 동안 응답하지 않아 중단했습니다. USB 연결을 확인하거나 `adb kill-server` 후 다시 시도하세요</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationForm</name>
    <message>
        <source>등록하는 중입니다.</source>
        <translation>Registrando.</translation>
    </message>
    <message>
        <source>등록할 줄이 없습니다.</source>
        <translation>No hay líneas que registrar.</translation>
    </message>
    <message>
        <source>이름을 입력하세요.</source>
        <translation>Escribe un nombre.</translation>
    </message>
    <message>
        <source>UDID 를 확인하세요.</source>
        <translation>Revisa el UDID.</translation>
    </message>
    <message>
        <source>이미 등록됨 · %1</source>
        <translation>Ya registrado · %1</translation>
    </message>
    <message>
        <source>UDID 형식이 아닙니다 (40자 · 8자-16자 · Mac UUID)</source>
        <translation>No tiene formato de UDID (40 caracteres · 8-16 caracteres · UUID de Mac)</translation>
    </message>
    <message>
        <source>형식이 맞습니다 · %1</source>
        <translation>Formato correcto · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n대 인식</source>
        <translation>
            <numerusform>%n dispositivo reconocido</numerusform>
            <numerusform>%n dispositivos reconocidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미 등록된 %n대는 건너뜀</source>
        <translation>
            <numerusform>Omitido %n dispositivo ya registrado</numerusform>
            <numerusform>Omitidos %n dispositivos ya registrados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1번</source>
        <translation>N.º %1</translation>
    </message>
    <message>
        <source>UDID 없는 줄: %1</source>
        <translation>Línea sin UDID: %1</translation>
    </message>
    <message numerus="yes">
        <source> 외 %n줄</source>
        <translation>
            <numerusform> y %n línea más</numerusform>
            <numerusform> y %n líneas más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Apple 에 %n대 등록</source>
        <translation>
            <numerusform>Registrar %n dispositivo en Apple</numerusform>
            <numerusform>Registrar %n dispositivos en Apple</numerusform>
        </translation>
    </message>
    <message>
        <source>Apple 에 등록</source>
        <translation>Registrar en Apple</translation>
    </message>
    <message>
        <source>이미 %1 등록된 UDID 입니다.</source>
        <extracomment>%1 is the device&apos;s name in brackets with its particle: &quot;「Kim의 iPhone」으로&quot;.</extracomment>
        <translation>Este UDID ya está registrado como %1.</translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationPane</name>
    <message>
        <source>Mac 에 연결 → %1에서 기기 선택 → 기기 이름 아래 정보를 눌러 UDID 가 보이면 우클릭 › 복사. Xcode › Window › Devices and Simulators 의 Identifier 도 같습니다.</source>
        <translation>Conéctalo a un Mac → selecciona el dispositivo en %1 → haz clic en la información bajo el nombre hasta ver el UDID y luego clic derecho › Copiar. El Identifier de Xcode › Window › Devices and Simulators es el mismo.</translation>
    </message>
    <message>
        <source>기기 추가</source>
        <translation>Añadir dispositivos</translation>
    </message>
    <message>
        <source>예: QA iPhone 15</source>
        <translation>P. ej., QA iPhone 15</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>한 줄에 한 대 · 이름과 UDID (탭 · 쉼표로 구분, 순서 무관)</source>
        <translation>Un dispositivo por línea · nombre y UDID (separados por tabulador o coma, en cualquier orden)</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>UDID 찾는 법</source>
        <translation>Cómo encontrar el UDID</translation>
    </message>
    <message>
        <source>연결된 기기에서 읽기</source>
        <translation>Leer de dispositivos conectados</translation>
    </message>
    <message>
        <source>등록 후 이 기기를 넣을 프로파일 고르기</source>
        <translation>Elegir perfiles a los que añadir los dispositivos tras registrarlos</translation>
    </message>
    <message numerus="yes">
        <source>기기 %n대</source>
        <translation>
            <numerusform>%n dispositivo</numerusform>
            <numerusform>%n dispositivos</numerusform>
        </translation>
    </message>
    <message>
        <source>API 키 역할이 Admin 이어야 등록할 수 있습니다</source>
        <translation>Para registrar se necesita una clave de API con el rol Admin</translation>
    </message>
    <message>
        <source>연결된 기기가 없습니다. USB 로 연결하고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 시도하세요.</source>
        <translation>No hay dispositivos conectados. Conecta uno por USB, toca «Confiar» y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>기기를 USB 로 연결하고 「이 컴퓨터 신뢰」를 누른 뒤 아래 「연결된 기기에서 읽기」로 채우세요. 터미널의 idevice_id -l 이 보여 주는 UDID 를 붙여넣어도 됩니다.</source>
        <translation>Conecta el dispositivo por USB, toca «Confiar» y rellena con «Leer de dispositivos conectados», abajo. También puedes pegar el UDID que muestra idevice_id -l en un terminal.</translation>
    </message>
</context>
<context>
    <name>DeviceUDID</name>
    <message>
        <source>예전 형식 (40자)</source>
        <translation>Formato antiguo (40 caracteres)</translation>
    </message>
    <message>
        <source>25자리</source>
        <translation>25 dígitos</translation>
    </message>
    <message>
        <source>Mac 하드웨어 UUID</source>
        <translation>UUID de hardware del Mac</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>Dispositivo %1</translation>
    </message>
</context>
<context>
    <name>DirectDependencyTreeView</name>
    <message>
        <source>함께 사용: </source>
        <translation>También lo usan: </translation>
    </message>
    <message>
        <source>이 라이브러리에서만</source>
        <translation>Solo de esta biblioteca</translation>
    </message>
    <message>
        <source>「이 라이브러리에서만」 딸려오는 라이브러리는 이것을 빼거나 버전을 올리면 함께 바뀝니다. 행을 누르면 상세로 이동합니다.</source>
        <translation>Las bibliotecas marcadas «Solo de esta biblioteca» cambian si la quitas o la actualizas. Haz clic en una fila para ver sus detalles.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>상세 보기</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>함께 들어오는 라이브러리 %1개 · 다른 직접 의존성과 겹치는 것 %2개</source>
        <translation>Llegan con ella %1 bibliotecas · %2 compartidas con otras dependencias directas</translation>
    </message>
    <message>
        <source>16KB 미지원인 %1 %2 에서만 들어옵니다 — 이 라이브러리를 올리거나 exclude 해야 해결됩니다.</source>
        <extracomment>%1 is the libraries with their particle: &quot;libfoo.so 는&quot;.</extracomment>
        <translation>Las bibliotecas sin compatibilidad con 16 KB (%1) solo llegan desde %2 — actualiza o excluye (exclude) esta biblioteca para resolverlo.</translation>
    </message>
</context>
<context>
    <name>DovenrikApp</name>
    <message>
        <source>업데이트 확인</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>지금 쓰는 버전이 최신입니다.</source>
        <translation>Ya tienes la última versión.</translation>
    </message>
    <message>
        <source>새 버전(%1)을 받았습니다.</source>
        <translation>Se ha descargado la versión %1.</translation>
    </message>
    <message>
        <source>서명을 확인했습니다. 앱을 종료한 뒤 받은 파일로 설치하세요.</source>
        <translation>Firma verificada. Sal de la app e instala con el archivo descargado.</translation>
    </message>
    <message>
        <source>폴더에서 보기</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Dovenrik 정보</source>
        <translation type="vanished">Acerca de Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik 열기</source>
        <translation>Abrir Dovenrik</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>빌드 히스토리</source>
        <translation>Historial de compilaciones</translation>
    </message>
</context>
<context>
    <name>DownloadSizeEstimate</name>
    <message>
        <source>bundletool 이 제한 시간 안에 끝나지 않았습니다</source>
        <translation>bundletool no ha terminado en el tiempo límite</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다: %1</source>
        <translation>No se ha podido crear una carpeta temporal: %1</translation>
    </message>
    <message>
        <source>bundletool jar 를 찾지 못했습니다: %1</source>
        <translation>No se ha encontrado el jar de bundletool: %1</translation>
    </message>
    <message>
        <source>bundletool get-size 결과를 읽지 못했습니다: %1</source>
        <translation>No se ha podido leer el resultado de bundletool get-size: %1</translation>
    </message>
</context>
<context>
    <name>EcdsaP256</name>
    <message>
        <source>P-256 개인 키를 읽지 못했습니다.</source>
        <translation>No se ha podido leer la clave privada P-256.</translation>
    </message>
    <message>
        <source>ES256 서명을 만들지 못했습니다.</source>
        <translation>No se ha podido crear la firma ES256.</translation>
    </message>
</context>
<context>
    <name>ExpiryBadge</name>
    <message>
        <source>만료 %1</source>
        <translation>Caduca %1</translation>
    </message>
</context>
<context>
    <name>ExplainInfoButton</name>
    <message>
        <source>설명 보기</source>
        <translation>Ver explicación</translation>
    </message>
</context>
<context>
    <name>ExplainsModifier</name>
    <message>
        <source>눌러서 설명 보기</source>
        <translation>Haz clic para ver la explicación</translation>
    </message>
</context>
<context>
    <name>ExportFormView</name>
    <message>
        <source>IPA URL</source>
        <translation>URL del IPA</translation>
    </message>
    <message>
        <source>manifest URL (선택)</source>
        <translation>URL del manifest (opcional)</translation>
    </message>
    <message>
        <source>아이콘 57px URL (선택)</source>
        <translation>URL del icono de 57 px (opcional)</translation>
    </message>
    <message>
        <source>아이콘 512px URL (선택)</source>
        <translation>URL del icono de 512 px (opcional)</translation>
    </message>
    <message>
        <source>https://cdn.example.com/app/ 또는 …/&lt;파일&gt;.ipa</source>
        <translation>https://cdn.example.com/app/ o …/&lt;archivo&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 IPA 와 같은 폴더의 &lt;파일&gt;.manifest.plist</source>
        <translation>Vacío: &lt;archivo&gt;.manifest.plist en la carpeta del IPA</translation>
    </message>
    <message>
        <source>https://…/icon57.png  57×57 PNG</source>
        <translation>https://…/icon57.png  PNG de 57×57</translation>
    </message>
    <message>
        <source>https://…/icon512.png  512×512 PNG</source>
        <translation>https://…/icon512.png  PNG de 512×512</translation>
    </message>
    <message>
        <source>IPA 생성</source>
        <translation>Generar IPA</translation>
    </message>
    <message>
        <source>프로젝트 설정, 서명, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다.</source>
        <translation>Configura el proyecto, la firma y los datos de distribución en una pantalla y exporta.</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>Selecciona un proyecto</translation>
    </message>
    <message>
        <source>스킴 없음</source>
        <translation>Sin esquema</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>Subida a App Store</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>추가 작업 없음</source>
        <translation>Sin pasos adicionales</translation>
    </message>
    <message>
        <source>저장 폴더 없음</source>
        <translation>Sin carpeta de salida</translation>
    </message>
    <message>
        <source>프로젝트·스킴·출력 폴더를 확인하세요.</source>
        <translation>Revisa el proyecto, el esquema y la carpeta de salida.</translation>
    </message>
    <message>
        <source>작업을 대기열에 추가했습니다.</source>
        <translation>Trabajo añadido a la cola.</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 · 워크스페이스 또는 폴더 선택</source>
        <translation>Seleccionar proyecto · workspace de Xcode o carpeta</translation>
    </message>
    <message>
        <source>IPA 를 둘 폴더 선택</source>
        <translation>Seleccionar carpeta para el IPA</translation>
    </message>
    <message>
        <source>Ctrl+Return 으로도 실행할 수 있습니다</source>
        <translation>También se puede ejecutar con Ctrl+Return</translation>
    </message>
    <message>
        <source>
Export 가 끝나면 App Store Connect 에 올립니다 (%1)</source>
        <translation>
Tras la exportación, se sube a App Store Connect (%1)</translation>
    </message>
    <message>
        <source>프로젝트 분석 실패</source>
        <translation>Error al analizar el proyecto</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>Análisis del proyecto</translation>
    </message>
    <message>
        <source>브랜치 전환 중</source>
        <translation>Cambiando de rama</translation>
    </message>
    <message>
        <source>프로비저닝 불러오는 중</source>
        <translation>Cargando aprovisionamiento</translation>
    </message>
    <message>
        <source>설정 불러오는 중</source>
        <translation>Cargando ajustes</translation>
    </message>
    <message>
        <source>빌드 %1개 진행 중</source>
        <translation type="vanished">Compilaciones en curso: %1</translation>
    </message>
    <message>
        <source>대기 %1개</source>
        <translation type="vanished">En espera: %1</translation>
    </message>
    <message>
        <source>확인 필요</source>
        <translation>Requiere atención</translation>
    </message>
    <message>
        <source>준비됨</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source> · App Store 업로드</source>
        <translation> · subida a App Store</translation>
    </message>
    <message>
        <source>스킴 목록을 읽고 있습니다</source>
        <translation>Leyendo la lista de esquemas</translation>
    </message>
    <message>
        <source>브랜치를 바꾸고 프로젝트를 다시 읽습니다</source>
        <translation>Cambiando de rama y releyendo el proyecto</translation>
    </message>
    <message>
        <source>프로필을 읽고 있습니다</source>
        <translation>Leyendo perfiles</translation>
    </message>
    <message>
        <source>번들 ID · 버전을 읽고 있습니다</source>
        <translation>Leyendo ID de paquete · versión</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2</source>
        <translation>En curso %1 · en espera %2</translation>
    </message>
    <message>
        <source>내보낼 수 있습니다 · %1</source>
        <translation>Listo para exportar · %1</translation>
    </message>
    <message>
        <source>IPA 생성으로 내보낼 수 있습니다</source>
        <translation>Listo para exportar con Generar IPA</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>전체 스킴 보기 (%1개 숨김)</source>
        <translation type="vanished">Ver todos los esquemas (%1 ocultos)</translation>
    </message>
    <message>
        <source>기본은 이 프로젝트의 앱(.app)을 빌드하는 스킴만 보입니다. 켜면 프레임워크 · Pods · 앱 확장 스킴까지 보입니다.</source>
        <translation>Por defecto, solo se muestran los esquemas que compilan la app (.app) de este proyecto. Si se activa, también se ven los de frameworks · Pods · extensiones de app.</translation>
    </message>
    <message>
        <source>스킴</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.</source>
        <translation>No se ha podido leer la lista de configuraciones. Vuelve a seleccionar el proyecto.</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>프로필 새로고침</source>
        <translation>Actualizar perfiles</translation>
    </message>
    <message>
        <source>Export 방식</source>
        <translation>Método de exportación</translation>
    </message>
    <message>
        <source>스킴을 선택하면 후보가 표시됩니다.</source>
        <translation>Selecciona un esquema para ver candidatos.</translation>
    </message>
    <message>
        <source>매칭 프로필이 없습니다.</source>
        <translation>No hay perfiles que coincidan.</translation>
    </message>
    <message>
        <source>프로비저닝</source>
        <translation>Aprovisionamiento</translation>
    </message>
    <message>
        <source>고급 서명 설정</source>
        <translation>Ajustes de firma avanzados</translation>
    </message>
    <message>
        <source>프로필 없음</source>
        <translation>Sin perfil</translation>
    </message>
    <message>
        <source>선택 안 됨</source>
        <translation>Sin seleccionar</translation>
    </message>
    <message>
        <source>설치된 프로파일이 없습니다</source>
        <translation>No hay perfiles instalados</translation>
    </message>
    <message>
        <source>%1 프로파일은 %2 Export 에 쓸 수 없습니다.</source>
        <translation>Un perfil %1 no sirve para una exportación %2.</translation>
    </message>
    <message>
        <source>만료된 프로파일입니다 (%1). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.</source>
        <translation>El perfil ha caducado (%1). Selecciona otro perfil o descarga uno nuevo en la pestaña Perfiles.</translation>
    </message>
    <message>
        <source> 프로파일</source>
        <translation type="vanished"> (perfil)</translation>
    </message>
    <message>
        <source>서명 방식</source>
        <translation>Método de firma</translation>
    </message>
    <message>
        <source>팀 목록을 읽는 중…</source>
        <translation>Leyendo equipos…</translation>
    </message>
    <message>
        <source>설치된 프로필에서 팀을 찾지 못했습니다.</source>
        <translation>No se ha encontrado ningún equipo en los perfiles instalados.</translation>
    </message>
    <message>
        <source>선택하세요</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source> · (목록에 없음)</source>
        <translation type="vanished"> · (no está en la lista)</translation>
    </message>
    <message>
        <source>인증서 없음</source>
        <translation>Sin certificado</translation>
    </message>
    <message>
        <source>만료된 인증서입니다 (%1). 다른 인증서를 선택하세요.</source>
        <translation>El certificado ha caducado (%1). Selecciona otro certificado.</translation>
    </message>
    <message>
        <source>서명 인증서</source>
        <translation>Certificado de firma</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>&lt;파일&gt;</source>
        <translation>&lt;archivo&gt;</translation>
    </message>
    <message>
        <source>dSYM 보관 (%1.dSYMs.zip)</source>
        <translation>Conservar dSYM (%1.dSYMs.zip)</translation>
    </message>
    <message>
        <source>아카이브의 dSYMs 폴더를 IPA 옆에 %1.dSYMs.zip 으로 남깁니다. 크래시 로그를 심볼화할 때 씁니다.</source>
        <translation>Guarda la carpeta dSYMs del archive junto al IPA como %1.dSYMs.zip. Sirve para simbolizar los registros de fallos.</translation>
    </message>
    <message>
        <source>아카이브는 항상 보관</source>
        <translation>Conservar siempre el archive</translation>
    </message>
    <message>
        <source>.xcarchive 는 서명 결과와 상관없이 %1/&lt;yyyy-MM-dd&gt;/ 에 남아 Xcode Organizer 에서도 보입니다. 서명에 실패하면 작업 대기열 · 히스토리에서 프로파일만 다시 골라 서명할 수 있습니다.</source>
        <translation>El .xcarchive queda en %1/&lt;yyyy-MM-dd&gt;/ sea cual sea el resultado de la firma, y también se ve en Xcode Organizer. Si falla la firma, puedes volver a elegir el perfil y firmar desde la cola de trabajos · el historial.</translation>
    </message>
    <message>
        <source>보관</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>빌드 후 산출물 검사</source>
        <translation>Comprobar artefacto tras compilar</translation>
    </message>
    <message>
        <source>IPA 의 서명 · 프로파일 · 버전을 확인해 %1.inspection.json 으로 남깁니다</source>
        <translation>Comprueba la firma · el perfil · la versión del IPA y guarda %1.inspection.json</translation>
    </message>
    <message>
        <source>완료 알림</source>
        <translation>Avisar al terminar</translation>
    </message>
    <message>
        <source>작업이 끝나면 데스크톱 알림을 보냅니다</source>
        <translation>Envía una notificación de escritorio cuando termina el trabajo</translation>
    </message>
    <message>
        <source>완료 시 파일 관리자에서 보기</source>
        <translation>Mostrar en el gestor de archivos al terminar</translation>
    </message>
    <message>
        <source>성공하면 IPA 를 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)</source>
        <translation>Si va bien, muestra el IPA seleccionado en el gestor de archivos (si la app está delante y no hay trabajos en espera)</translation>
    </message>
    <message>
        <source>빌드 후</source>
        <translation>Tras compilar</translation>
    </message>
    <message>
        <source>OTA 설치 파일 생성</source>
        <translation>Crear archivos de instalación OTA</translation>
    </message>
    <message>
        <source>manifest.plist · install.html · QR 을 IPA 옆에 만들어 설치 링크로 설치합니다.</source>
        <translation>Crea manifest.plist · install.html · QR junto al IPA para instalarlo desde un enlace.</translation>
    </message>
    <message>
        <source>OTA 배포</source>
        <translation>Distribución OTA</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.ipa</source>
        <translation>&lt;archivo&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>Vacío: nombre de la app</translation>
    </message>
    <message>
        <source>제목 (선택)</source>
        <translation>Título (opcional)</translation>
    </message>
    <message>
        <source>설치 주소</source>
        <translation>Dirección de instalación</translation>
    </message>
    <message>
        <source>설치 버튼 · 변경 사항이 있는 %1.install.html 을 만듭니다</source>
        <translation>Crea %1.install.html con botón de instalación · cambios</translation>
    </message>
    <message>
        <source>설치 페이지(없으면 설치 링크) QR 코드 %1.qr.png 를 만듭니다</source>
        <translation>Crea el código QR %1.qr.png de la página de instalación (o del enlace de instalación si no la hay)</translation>
    </message>
    <message>
        <source>빌드가 끝나면 IPA 를 위 IPA URL 주소에 정확히 그 이름으로 올리고, manifest · install.html 도 같은 폴더에 올리세요. 폴더 주소(/로 끝남)를 쓰면 빌드마다 IPA 파일 이름을 붙입니다. 설치 링크(또는 QR)는 기기의 Safari 에서 열어야 설치됩니다.</source>
        <translation>Tras compilar, sube el IPA a la URL del IPA de arriba con ese nombre exacto y pon el manifest · install.html en la misma carpeta. Con una dirección de carpeta (terminada en /), se añade el nombre del IPA en cada compilación. El enlace de instalación (o QR) solo instala si se abre en Safari en el dispositivo.</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL</source>
        <translation type="vanished">URL de iconos 57·512</translation>
    </message>
    <message>
        <source>설치 파일</source>
        <translation>Archivos de instalación</translation>
    </message>
    <message>
        <source>Export 후 App Store Connect 업로드</source>
        <translation>Subir a App Store Connect tras exportar</translation>
    </message>
    <message>
        <source>IPA 를 만든 뒤 같은 작업 안에서 업로드합니다. 실패해도 IPA 는 남습니다.</source>
        <translation>Sube en el mismo trabajo una vez generado el IPA. El IPA se conserva aunque falle la subida.</translation>
    </message>
    <message>
        <source>xcodebuild (권장)</source>
        <translation>xcodebuild (recomendado)</translation>
    </message>
    <message>
        <source>xcodebuild 는 아카이브에서 바로 올리고(dSYM 포함), altool 은 만든 IPA 를 올립니다</source>
        <translation>xcodebuild sube directamente desde el archive (con dSYM); altool sube el IPA generado</translation>
    </message>
    <message>
        <source>업로드 전 검증 (--validate-app, altool만)</source>
        <translation>Validar antes de subir (--validate-app, solo altool)</translation>
    </message>
    <message>
        <source>업로드 전에 altool --validate-app 으로 먼저 검사합니다</source>
        <translation>Comprueba con altool --validate-app antes de subir</translation>
    </message>
    <message>
        <source>altool 방식에서만 씁니다. xcodebuild 방식에서는 이 옵션을 넘기지 않습니다</source>
        <translation>Solo se usa con altool. Con xcodebuild no se pasa esta opción</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>Clave de API</translation>
    </message>
    <message>
        <source>Team ID %1 에 맞춰 자동으로 고른 키입니다
%2</source>
        <translation>Clave elegida automáticamente para el Team ID %1
%2</translation>
    </message>
    <message>
        <source>미상</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>프로파일 탭 › 프로파일 다운로드에서 관리</source>
        <translation>Se gestiona en pestaña Perfiles › Descargar perfiles</translation>
    </message>
    <message>
        <source>프로파일 탭 › 프로파일 다운로드에서 등록 · 관리</source>
        <translation>Se añade · gestiona en pestaña Perfiles › Descargar perfiles</translation>
    </message>
    <message>
        <source>%1에 유효한 코드 서명 인증서가 없습니다</source>
        <translation>No hay ningún certificado de firma de código válido en %1</translation>
    </message>
    <message>
        <source>이 컴퓨터의 %1에서 코드 서명 인증서를 찾지 못했습니다.</source>
        <translation>No se ha encontrado ningún certificado de firma de código en %1 de este ordenador.</translation>
    </message>
    <message>
        <source>코드 서명 인증서는 macOS 에서만 읽을 수 있습니다. iOS 앱의 빌드와 서명은 Mac 에서 하세요.</source>
        <translation>Los certificados de firma de código solo se pueden leer en macOS. Compila y firma las apps de iOS en un Mac.</translation>
    </message>
    <message>
        <source>작업 %1개 실패</source>
        <translation type="vanished">Trabajos con error: %1</translation>
    </message>
    <message>
        <source>이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.</source>
        <translation>Trabajos iniciados aquí con error: %1. Haz clic aquí para ver sus registros en la cola.</translation>
    </message>
    <message>
        <source>.xcarchive 는 Xcode 가 설치된 Mac 에서 빌드할 때 서명 결과와 상관없이 그 Mac 의 Xcode Archives 폴더에 남습니다. 이 컴퓨터에는 Xcode 가 없어 아카이브를 만들지 않습니다.</source>
        <translation>Al compilar en un Mac con Xcode, el .xcarchive queda en la carpeta Xcode Archives de ese Mac sea cual sea el resultado de la firma. Este ordenador no tiene Xcode, así que no se crea ningún archive.</translation>
    </message>
    <message>
        <source>아카이브와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <translation>Para el archive y la firma se necesita un Mac con Xcode instalado.</translation>
    </message>
    <message>
        <source>Mac 필요</source>
        <translation>Requiere un Mac</translation>
    </message>
    <message numerus="yes">
        <source>전체 스킴 보기 (%n개 숨김)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>Perfil %1</translation>
    </message>
    <message>
        <source>%1 · (목록에 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>대기 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>작업 %n개 실패</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportNextStepButton</name>
    <message>
        <source>다음: %1</source>
        <translation>Siguiente: %1</translation>
    </message>
</context>
<context>
    <name>FeedbackClientChooser</name>
    <message>
        <source>어디서 메일을 쓸까요?</source>
        <translation>¿Dónde quieres escribir el correo?</translation>
    </message>
</context>
<context>
    <name>FeedbackEditorController</name>
    <message>
        <source>작게</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>크게</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>폭 맞춤</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>넣을 이미지를 고르세요</source>
        <translation>Selecciona una imagen para insertar</translation>
    </message>
    <message>
        <source>이미지 (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>넣기</source>
        <translation>Insertar</translation>
    </message>
</context>
<context>
    <name>FeedbackFormattingToolbar</name>
    <message>
        <source>굵게 (%1)</source>
        <translation>Negrita (%1)</translation>
    </message>
    <message>
        <source>기울임 (%1)</source>
        <translation>Cursiva (%1)</translation>
    </message>
    <message>
        <source>밑줄 (%1)</source>
        <translation>Subrayado (%1)</translation>
    </message>
    <message>
        <source>취소선</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>글머리표 목록</source>
        <translation>Lista con viñetas</translation>
    </message>
    <message>
        <source>번호 목록</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>이미지 넣기</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>서식 지우기</source>
        <translation>Borrar formato</translation>
    </message>
    <message>
        <source>이미지 작게</source>
        <translation>Imagen más pequeña</translation>
    </message>
    <message>
        <source>이미지 크게</source>
        <translation>Imagen más grande</translation>
    </message>
    <message>
        <source>%1pt</source>
        <translation>%1 pt</translation>
    </message>
</context>
<context>
    <name>FeedbackMail</name>
    <message>
        <source>이슈 · 버그</source>
        <translation>Incidencia · error</translation>
    </message>
    <message>
        <source>기능 요청</source>
        <translation>Solicitud de función</translation>
    </message>
    <message>
        <source>무엇을 하려고 했는지, 어떻게 됐는지, 어떻게 됐어야 하는지 적어 주세요.</source>
        <translation>Cuenta qué intentabas hacer, qué ha pasado y qué debería haber pasado.</translation>
    </message>
    <message>
        <source>어떤 상황에서 무엇이 있으면 좋을지 적어 주세요.</source>
        <translation>Cuenta en qué situación y qué te ayudaría.</translation>
    </message>
    <message>
        <source>메일 앱</source>
        <translation>App de correo</translation>
    </message>
    <message>
        <source>Outlook (회사 · 학교)</source>
        <translation>Outlook (trabajo · centro educativo)</translation>
    </message>
    <message>
        <source>기본 메일 앱으로 엽니다. macOS 메일이면 서식 · 이미지까지 그대로 넘어갑니다.</source>
        <translation>Se abre en la app de correo predeterminada. Con Mail de macOS, el formato · las imágenes se mantienen.</translation>
    </message>
    <message>
        <source>기본 메일 앱으로 엽니다. 본문은 글자만 넘어갑니다.</source>
        <translation>Se abre en la app de correo predeterminada. Del cuerpo solo pasa el texto.</translation>
    </message>
    <message>
        <source>[이미지 %1]</source>
        <translation>[Imagen %1]</translation>
    </message>
    <message>
        <source>받는 사람: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>제목: %1</source>
        <translation>Asunto: %1</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>브라우저에서 받는 사람 · 제목이 채워진 새 메일을 엽니다. 본문은 서식 · 이미지째 복사해 두니 %1 붙여 넣으세요.</source>
        <extracomment>%1 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>Abre en el navegador un correo nuevo con destinatario · asunto ya rellenos. El cuerpo se copia con su formato · imágenes: pégalo con %1.</translation>
    </message>
</context>
<context>
    <name>FeedbackMailView</name>
    <message>
        <source>메일 열기</source>
        <translation>Abrir correo</translation>
    </message>
    <message>
        <source>문의 · 제안 보내기</source>
        <translation>Enviar consultas · sugerencias</translation>
    </message>
    <message>
        <source>지난번에 쓰던 내용입니다. 이미 보냈다면 「새로 쓰기」로 비워 주세요.</source>
        <translation>Es lo que escribiste la última vez. Si ya lo enviaste, vacíalo con «Nuevo mensaje».</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>받는 사람</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>한 줄로 요약해 주세요</source>
        <translation>Resúmelo en una línea</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>버전 · 운영체제 정보가 본문 아래에 자동으로 붙습니다.</source>
        <translation>Los datos de versión · sistema operativo se añaden automáticamente bajo el texto.</translation>
    </message>
    <message>
        <source>새로 쓰기</source>
        <translation>Nuevo mensaje</translation>
    </message>
    <message>
        <source>지금 종류의 제목 · 내용 · 이미지를 비웁니다</source>
        <translation>Vacía el asunto · texto · imágenes de este tipo</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>받는 주소 · 제목 · 내용을 서식 · 이미지째 복사합니다 (웹 메일 등 메일 앱 없이 보낼 때)</source>
        <translation>Copia la dirección · asunto · texto con formato · imágenes (para enviarlo sin app de correo, p. ej., por webmail)</translation>
    </message>
    <message>
        <source>%1 열기</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>본문을 클립보드에 복사합니다</source>
        <translation>Copia el texto al portapapeles</translation>
    </message>
    <message>
        <source>기본 메일 앱에는 글만 넘어갔습니다. 이미지는 「복사」로 복사해 메일 본문에 붙여 넣어 주세요.</source>
        <translation>A la app de correo predeterminada solo ha pasado el texto. Copia las imágenes con «Copiar» y pégalas en el correo.</translation>
    </message>
    <message>
        <source>메일 앱을 열지 못했습니다. 「복사」로 받는 주소 · 제목 · 내용을 복사해 쓰시는 메일에 붙여 넣어 주세요.</source>
        <translation>No se ha podido abrir la app de correo. Copia la dirección · asunto · texto con «Copiar» y pégalos en tu correo.</translation>
    </message>
    <message>
        <source>복사했습니다</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>받는 주소가 정해지지 않은 빌드입니다. 「복사」 로 내용을 옮겨 보내 주세요.</source>
        <translation>Esta versión no tiene dirección de destino. Copia el contenido con «Copiar» y envíalo.</translation>
    </message>
    <message>
        <source>%1 새 메일 창에 받는 사람 · 제목이 채워져 열립니다. 본문은 서식 · 이미지째 클립보드에 복사해 두니, 창이 열리면 본문 칸을 누르고 %2 붙여 넣으세요.</source>
        <extracomment>%2 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>Se abre una ventana de correo nuevo de %1 con destinatario · asunto rellenos. El cuerpo se copia al portapapeles con su formato · imágenes: cuando se abra la ventana, haz clic en el cuerpo y pégalo con %2.</translation>
    </message>
    <message>
        <source>%1 새 메일 창을 열었습니다. 본문은 클립보드에 복사해 두었으니 본문 칸을 누르고 %2 붙여 넣으세요.</source>
        <extracomment>%2 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>Se ha abierto una ventana de correo nuevo de %1. El cuerpo está en el portapapeles: haz clic en el cuerpo y pégalo con %2.</translation>
    </message>
    <message>
        <source>스크린샷은 %1 붙여 넣거나 끌어다 놓으세요 · 최대 5장. 이미지를 누르면 크기를 바꾸거나 끌어 옮길 수 있습니다.</source>
        <extracomment>%1 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>Pega capturas de pantalla con %1 o arrástralas aquí · máximo 5. Haz clic en una imagen para cambiar su tamaño o moverla.</translation>
    </message>
</context>
<context>
    <name>FeedbackTextView</name>
    <message>
        <source>이미지는 최대 5장까지 넣을 수 있습니다.</source>
        <translation>Puedes insertar hasta 5 imágenes.</translation>
    </message>
    <message>
        <source>이미지 파일만 넣을 수 있습니다.</source>
        <translation>Solo se pueden insertar archivos de imagen.</translation>
    </message>
</context>
<context>
    <name>FileInputField</name>
    <message>
        <source>찾아보기…</source>
        <translation>Explorar…</translation>
    </message>
</context>
<context>
    <name>ForcedRemoval</name>
    <message>
        <source>삭제하지 못했습니다: </source>
        <translation>No se ha podido eliminar: </translation>
    </message>
</context>
<context>
    <name>FormStatusBox</name>
    <message>
        <source>클릭하면 작업 대기열을 엽니다</source>
        <translation>Haz clic para abrir la cola de trabajos</translation>
    </message>
</context>
<context>
    <name>GitService</name>
    <message>
        <source>git 명령을 찾을 수 없습니다. Xcode CLT 또는 Git 이 필요합니다.</source>
        <translation>No se encuentra el comando git. Se necesitan las Xcode CLT o Git.</translation>
    </message>
    <message>
        <source>선택한 프로젝트에 Git 저장소가 없습니다.</source>
        <translation>El proyecto seleccionado no tiene repositorio Git.</translation>
    </message>
    <message>
        <source>바꿀 브랜치 이름이 올바르지 않습니다.</source>
        <translation>El nombre de la rama a la que cambiar no es válido.</translation>
    </message>
    <message>
        <source>Git 명령 실행에 실패했습니다.</source>
        <translation>Error al ejecutar el comando Git.</translation>
    </message>
    <message>
        <source>Git 명령이 제한 시간 안에 끝나지 않아 중단했습니다.</source>
        <translation>El comando Git no ha terminado en el tiempo límite y se ha detenido.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuthTokenProvider</name>
    <message>
        <source>Mac 의 시계가 실제 시간과 어긋났거나(시스템 설정 &gt; 일반 &gt; 날짜와 시간에서 자동 설정 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.</source>
        <translation>El reloj del Mac no coincide con la hora real (comprueba el ajuste automático en Ajustes del Sistema &gt; General &gt; Fecha y hora), o la clave de la cuenta de servicio es incorrecta o está revocada. Prueba a emitir un nuevo archivo de clave JSON.</translation>
    </message>
    <message>
        <source>Google 토큰 발급 실패 (invalid_grant)</source>
        <translation>Error al obtener el token de Google (invalid_grant)</translation>
    </message>
    <message>
        <source>Google 토큰 발급 실패 (%1)</source>
        <translation>Error al obtener el token de Google (%1)</translation>
    </message>
    <message>
        <source>Google 토큰 엔드포인트 오류 (%1)</source>
        <translation>Error del endpoint de tokens de Google (%1)</translation>
    </message>
    <message>
        <source>Google 토큰 응답을 해석하지 못했습니다 (access_token 없음).</source>
        <translation>No se ha podido interpretar la respuesta del token de Google (sin access_token).</translation>
    </message>
    <message>
        <source>이 컴퓨터의 시계가 실제 시간과 어긋났거나(시스템의 날짜 · 시간 설정에서 자동 맞춤 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.</source>
        <translation>El reloj de este ordenador no coincide con la hora real (comprueba el ajuste automático en la fecha · hora del sistema), o la clave de la cuenta de servicio es incorrecta o está revocada. Prueba a emitir un nuevo archivo de clave JSON.</translation>
    </message>
</context>
<context>
    <name>GoogleServiceAccount</name>
    <message>
        <source>서비스 계정 키 파일을 읽지 못했습니다: %1</source>
        <translation>No se ha podido leer el archivo de clave de la cuenta de servicio: %1</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일이 아닙니다 (type: %1). Google Cloud 콘솔 &gt; 서비스 계정 &gt; 키에서 JSON 키를 만들어 선택하세요.</source>
        <translation>No es un archivo de clave de cuenta de servicio (type: %1). Crea una clave JSON en la consola de Google Cloud &gt; Cuentas de servicio &gt; Claves y selecciónala.</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일에 %1 항목이 없습니다.</source>
        <translation>El archivo de clave de la cuenta de servicio no tiene la entrada %1.</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일이 JSON 형식이 아닙니다. Google Cloud 콘솔에서 내려받은 JSON 키 파일을 선택하세요.</source>
        <translation>El archivo de clave de la cuenta de servicio no es JSON. Selecciona el archivo de clave JSON descargado de la consola de Google Cloud.</translation>
    </message>
</context>
<context>
    <name>GradleFailure</name>
    <message>
        <source>이 Gradle %1 프로젝트의 Android Gradle 플러그인이 요구하는 Gradle %2 보다 오래되었습니다. gradle/wrapper/gradle-wrapper.properties 의 distributionUrl 을 Gradle %2 이상으로 올리세요.</source>
        <extracomment>%1 is the version of the Gradle that ran with its particle (&quot;7.5 는&quot;), %2 the version the project&apos;s Android Gradle plugin needs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 Gradle %1 프로젝트가 요구하는 Gradle %2 보다 오래되었습니다 (gradle-wrapper.properties). 프로젝트의 gradlew 로 실행하거나 Gradle %2 이상을 설치하세요.</source>
        <extracomment>%1 is the version of the installed Gradle that ran with its particle (&quot;4.4.1 은&quot;), %2 the version the project&apos;s wrapper names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 Gradle %1 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 오래된 Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.</source>
        <extracomment>%1 is the version of the installed Gradle that ran with its particle (&quot;4.4.1 이&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치된 Gradle 이 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 오래된 Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GradleRunPanel</name>
    <message>
        <source>선언된 의존성 (build.gradle)</source>
        <translation>Dependencias declaradas (build.gradle)</translation>
    </message>
    <message>
        <source>Gradle 실행 결과 (전이 포함)</source>
        <translation>Resultado de Gradle (con transitivas)</translation>
    </message>
    <message>
        <source>Gradle로 전이 의존성 조회</source>
        <translation>Resolver dependencias con Gradle</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Gradle 실행 중…</source>
        <translation>Ejecutando Gradle…</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 실행할 수 없습니다</source>
        <translation>No se puede ejecutar mientras se compila este proyecto</translation>
    </message>
    <message>
        <source>구성: %1</source>
        <translation>Configuración: %1</translation>
    </message>
</context>
<context>
    <name>HistoryDetailPane</name>
    <message>
        <source>산출물</source>
        <translation>Artefacto</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>사이드카</source>
        <translation>Archivos asociados</translation>
    </message>
    <message>
        <source>추가 파일</source>
        <translation>Archivos adicionales</translation>
    </message>
    <message>
        <source>로그</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>업로드 요약</source>
        <translation>Resumen de la subida</translation>
    </message>
    <message>
        <source>검사 요약</source>
        <translation>Resumen de la comprobación</translation>
    </message>
    <message>
        <source>설치 링크</source>
        <translation>Enlace de instalación</translation>
    </message>
    <message>
        <source>결과</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>소요</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>평균 소요</source>
        <translation>Duración media</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>크기 변화</source>
        <translation>Cambio de tamaño</translation>
    </message>
    <message>
        <source>직전 빌드</source>
        <translation>Compilación anterior</translation>
    </message>
    <message>
        <source>섹션</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>프로젝트</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>산출물 파일이 없습니다 (삭제되었거나 실패한 빌드)</source>
        <translation>No hay archivo del artefacto (se ha eliminado o la compilación ha fallado)</translation>
    </message>
    <message>
        <source>검사 탭에서 열기</source>
        <translation>Abrir en Comprobación</translation>
    </message>
    <message>
        <source>이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)</source>
        <translation>Abre este artefacto en la pestaña «Comprobación de artefactos» (firma · permisos · ajustes en detalle)</translation>
    </message>
    <message>
        <source>로그 열기</source>
        <translation>Abrir registro</translation>
    </message>
    <message>
        <source>로그 열기 · </source>
        <translation type="vanished">Abrir registro · </translation>
    </message>
    <message>
        <source>저장된 로그 파일이 없습니다</source>
        <translation>No hay archivo de registro guardado</translation>
    </message>
    <message>
        <source>설치 링크 복사</source>
        <translation>Copiar enlace de instalación</translation>
    </message>
    <message>
        <source>기록 삭제</source>
        <translation>Eliminar entrada</translation>
    </message>
    <message>
        <source>목록에서만 지웁니다 (산출물 · 로그 파일 유지)</source>
        <translation>Solo se quita de la lista (se conservan el artefacto · los archivos de registro)</translation>
    </message>
    <message>
        <source>로그와 함께 삭제</source>
        <translation>Eliminar con el registro</translation>
    </message>
    <message>
        <source>기록과 저장된 전체 로그를 지웁니다 (산출물은 유지)</source>
        <translation>Elimina la entrada y su registro completo guardado (se conserva el artefacto)</translation>
    </message>
    <message>
        <source>기록을 지웁니다 (저장된 로그 파일 없음)</source>
        <translation>Elimina la entrada (no hay archivo de registro guardado)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> (지웠거나 옮김)</source>
        <translation type="vanished"> (eliminado o movido)</translation>
    </message>
    <message>
        <source>아카이브 보기</source>
        <translation>Ver archive</translation>
    </message>
    <message>
        <source>프로파일 골라 다시 서명…</source>
        <translation>Volver a firmar con otros perfiles…</translation>
    </message>
    <message>
        <source>아카이브는 그대로 두고 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다.</source>
        <translation>Vuelve a generar el IPA con un perfil elegido por app · extensión, sin tocar el archive.</translation>
    </message>
    <message>
        <source>— (저장된 로그 없음)</source>
        <translation>— (sin registro guardado)</translation>
    </message>
    <message>
        <source>요약</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>이 대상의 성공 빌드 평균 </source>
        <translation type="vanished">Media de las compilaciones correctas de este destino: </translation>
    </message>
    <message>
        <source> (크기가 있는 직전 빌드 대비)</source>
        <translation type="vanished"> (frente a la compilación anterior con tamaño)</translation>
    </message>
    <message>
        <source>로그 열기 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (지웠거나 옮김)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 대상의 성공 빌드 평균 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (크기가 있는 직전 빌드 대비)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IOSInspectionDetailsView</name>
    <message>
        <source>문구 없음 — App Review 에서 거절될 수 있습니다</source>
        <translation>Sin texto — puede rechazarse en App Review</translation>
    </message>
    <message>
        <source>권한 요청 %1개</source>
        <translation type="vanished">Solicitudes de permiso: %1</translation>
    </message>
    <message>
        <source>Info.plist 의 사용 목적 문구입니다. 앱이 권한을 처음 요청할 때 시스템 팝업에 이 문구가 나옵니다. 이름을 누르면 설명이 나옵니다.</source>
        <translation>Textos de finalidad de uso de Info.plist. El sistema muestra este texto cuando la app pide un permiso por primera vez. Haz clic en un nombre para ver la explicación.</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>서명에 들어간 앱 권한(기능)입니다. 프로파일의 App ID 에 켜진 기능과 맞아야 설치 · 업로드됩니다.</source>
        <translation>Entitlements (capacidades) de la app incluidos en la firma. Deben coincidir con las capacidades activadas en el App ID del perfil para instalar · subir.</translation>
    </message>
    <message>
        <source>백그라운드 모드 %1개</source>
        <translation type="vanished">Modos en segundo plano: %1</translation>
    </message>
    <message numerus="yes">
        <source>권한 요청 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>백그라운드 모드 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IOSOTAWriter</name>
    <message>
        <source>IPA 파일만 받습니다: %1</source>
        <translation>Solo se admiten archivos IPA: %1</translation>
    </message>
    <message>
        <source>IPA 파일을 선택하세요.</source>
        <translation>Selecciona un archivo IPA.</translation>
    </message>
    <message>
        <source>IPA 정보를 읽는 중입니다.</source>
        <translation>Leyendo los datos del IPA.</translation>
    </message>
    <message>
        <source>IPA 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.</source>
        <translation>No se han podido leer los datos del IPA: %1 — escribe los valores de abajo.</translation>
    </message>
    <message>
        <source>번들 ID 를 입력하세요.</source>
        <translation>Escribe el ID de paquete.</translation>
    </message>
    <message>
        <source>설치 링크 복사됨</source>
        <translation>Enlace de instalación copiado</translation>
    </message>
    <message>
        <source>이 IPA 는 App Store 배포 프로파일로 서명돼 기기에 OTA 로 설치되지 않습니다. Ad Hoc · Enterprise · Development 로 서명한 IPA 를 쓰세요.</source>
        <translation>Este IPA está firmado con un perfil de distribución de App Store y no se instala por OTA. Usa un IPA firmado para Ad Hoc · Enterprise · Development.</translation>
    </message>
    <message>
        <source>만들 때</source>
        <translation type="vanished">al crear los archivos</translation>
    </message>
</context>
<context>
    <name>IOSVerdict</name>
    <message>
        <source>기기</source>
        <translation>Dispositivos</translation>
    </message>
</context>
<context>
    <name>IPAArchiveExporter</name>
    <message>
        <source>폴더를 만들지 못했습니다: %1</source>
        <translation>No se ha podido crear la carpeta: %1</translation>
    </message>
    <message>
        <source>IPA 를 복사하지 못했습니다: %1</source>
        <translation>No se ha podido copiar el IPA: %1</translation>
    </message>
    <message>
        <source>IPA 를 복사하지 못했습니다: %1 (%2)</source>
        <translation>No se ha podido copiar el IPA: %1 (%2)</translation>
    </message>
    <message>
        <source>※ 자동 서명 Export: App Store Connect API 키로 프로필을 받아옵니다 (-allowProvisioningUpdates)</source>
        <translation>※ Exportación con firma automática: los perfiles se obtienen con la clave de API de App Store Connect (-allowProvisioningUpdates)</translation>
    </message>
    <message>
        <source>※ 자동 서명 Export: Xcode 계정으로 프로필을 받아옵니다 (-allowProvisioningUpdates)</source>
        <translation>※ Exportación con firma automática: los perfiles se obtienen con la cuenta de Xcode (-allowProvisioningUpdates)</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>El nombre del artefacto no puede contener separadores de carpeta ni &apos;..&apos;: %1</translation>
    </message>
    <message>
        <source>아카이브를 찾지 못했습니다. 지웠거나 옮겼다면 다시 빌드하세요. (%1)</source>
        <translation>No se ha encontrado el archive. Si lo has eliminado o movido, vuelve a compilar. (%1)</translation>
    </message>
    <message>
        <source>아카이브: %1</source>
        <translation>Archive: %1</translation>
    </message>
    <message>
        <source>파일을 복사하지 못했습니다: %1</source>
        <translation>No se ha podido copiar el archivo: %1</translation>
    </message>
    <message>
        <source>⚠️ 아카이브 보관 실패: %1</source>
        <translation>⚠️ Error al conservar el archive: %1</translation>
    </message>
    <message>
        <source>아카이브를 찾지 못했습니다: %1</source>
        <translation>No se ha encontrado el archive: %1</translation>
    </message>
    <message>
        <source>같은 시각의 아카이브 이름을 모두 썼습니다: %1</source>
        <translation>Ya se han usado todos los nombres de archive para esta hora: %1</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>ID de paquete</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>⚠️ 빌드 파일 정리 실패: %1</source>
        <translation>⚠️ Error al limpiar los archivos de compilación: %1</translation>
    </message>
    <message>
        <source>빌드 파일 정리: %1</source>
        <translation>Archivos de compilación limpiados: %1</translation>
    </message>
    <message>
        <source>※ dSYMs 폴더가 비어 있어 압축하지 않습니다</source>
        <translation>※ La carpeta dSYMs está vacía; no se comprime</translation>
    </message>
    <message>
        <source>⚠️ dSYM 압축 실패: %1</source>
        <translation>⚠️ Error al comprimir los dSYM: %1</translation>
    </message>
    <message>
        <source>팀 ID 를 프로파일 기준으로 맞춤: %1 → %2</source>
        <translation>ID de equipo ajustado al perfil: %1 → %2</translation>
    </message>
    <message>
        <source>Export 프로필 매핑: %1 → %2</source>
        <translation>Asignación de perfiles de exportación: %1 → %2</translation>
    </message>
    <message>
        <source>⚠️ Export 프로필 매핑이 비어 있습니다. 프로필을 선택하세요.</source>
        <translation>⚠️ La asignación de perfiles de exportación está vacía. Selecciona los perfiles.</translation>
    </message>
    <message>
        <source>%1 Export 에 맞지 않는 프로파일이 선택돼 있습니다: %2. 서명 패널에서 프로파일을 다시 고르세요.</source>
        <translation>Hay seleccionado un perfil que no sirve para una exportación %1: %2. Vuelve a elegir el perfil en el panel de firma.</translation>
    </message>
    <message>
        <source>ExportOptions.plist 를 만들지 못했습니다</source>
        <translation>No se ha podido crear ExportOptions.plist</translation>
    </message>
    <message>
        <source>ExportOptions.plist 를 쓰지 못했습니다: %1</source>
        <translation>No se ha podido escribir ExportOptions.plist: %1</translation>
    </message>
    <message>
        <source>ExportOptions manifest: OTA 주소 포함</source>
        <translation>Manifest de ExportOptions: con direcciones OTA</translation>
    </message>
    <message>
        <source>⚠️ OTA 건너뜀: %1</source>
        <translation>⚠️ OTA omitido: %1</translation>
    </message>
    <message>
        <source>이 빌드에는 OTA 설치 파일을 쓰는 기능이 연결되어 있지 않습니다</source>
        <translation>Esta compilación no tiene conectada la función que escribe los archivos de instalación OTA</translation>
    </message>
    <message>
        <source>⚠️ OTA 파일 생성 실패: %1</source>
        <translation>⚠️ Error al crear los archivos OTA: %1</translation>
    </message>
    <message>
        <source>※ App Store 방식은 OTA 설치 파일을 만들지 않습니다</source>
        <translation>※ El método App Store no crea archivos de instalación OTA</translation>
    </message>
    <message>
        <source>⚠️ App Store 업로드 건너뜀: API 키가 선택되지 않았습니다</source>
        <translation>⚠️ Subida a App Store omitida: no hay ninguna clave de API seleccionada</translation>
    </message>
    <message>
        <source>⚠️ OTA manifest %1: 아카이브 값 %2 씁니다 (요청 값 %3 다름)</source>
        <extracomment>%2 and %3 are values with their particles: &quot;1.2 를&quot;, &quot;1.3 과&quot;.</extracomment>
        <translation>⚠️ Manifest OTA %1: se usa el valor del archive %2 (distinto del pedido, %3)</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>Copiado: %1</translation>
    </message>
</context>
<context>
    <name>IPABuildError</name>
    <message>
        <source>export 폴더에서 IPA 를 찾지 못했습니다: %1</source>
        <translation>No se ha encontrado ningún IPA en la carpeta de exportación: %1</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>Error al ejecutar el proceso: %1</translation>
    </message>
    <message>
        <source>xcodebuild %1 실패 (exit %2). 로그를 확인하세요.</source>
        <translation>Error de xcodebuild %1 (exit %2). Revisa el registro.</translation>
    </message>
    <message>
        <source>결과 해석 실패: %1</source>
        <translation>No se ha podido interpretar el resultado: %1</translation>
    </message>
</context>
<context>
    <name>IPABuildPhase</name>
    <message>
        <source>대기</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>Análisis del proyecto</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Export IPA</source>
        <translation>Export IPA</translation>
    </message>
    <message>
        <source>Gradle 빌드</source>
        <translation>Compilación de Gradle</translation>
    </message>
    <message>
        <source>산출물 수집</source>
        <translation>Recogida de artefactos</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>Subida a App Store</translation>
    </message>
    <message>
        <source>Play 업로드</source>
        <translation>Subida a Play</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>Comprobación de artefactos</translation>
    </message>
    <message>
        <source>기기 설치</source>
        <translation>Instalación en dispositivo</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>IPACleanupController</name>
    <message>
        <source>검사</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>휴지통으로 이동</source>
        <translation>Mover a la Papelera</translation>
    </message>
    <message>
        <source>IPA/APK %1개와 동반 파일 %2개 (%3).</source>
        <translation type="vanished">%1 archivos IPA/APK y %2 archivos asociados (%3).</translation>
    </message>
    <message>
        <source>
동반 파일 종류: </source>
        <translation>
Tipos de archivos asociados: </translation>
    </message>
    <message>
        <source>
비게 되는 앱_버전 폴더도 함께 정리합니다.</source>
        <translation>
También se eliminan las carpetas app_versión que queden vacías.</translation>
    </message>
    <message>
        <source>선택한 산출물을 휴지통으로 옮길까요?</source>
        <translation>¿Mover los artefactos seleccionados a la Papelera?</translation>
    </message>
    <message>
        <source>빌드 찌꺼기를 휴지통으로 옮길까요?</source>
        <translation>¿Mover los restos de compilación a la Papelera?</translation>
    </message>
    <message>
        <source>DerivedData 를 휴지통으로 옮길까요?</source>
        <translation>¿Mover DerivedData a la Papelera?</translation>
    </message>
    <message>
        <source>Xcode 가 다음 빌드에서 다시 만듭니다. 첫 빌드가 오래 걸립니다.
</source>
        <translation>Xcode lo vuelve a crear en la próxima compilación. La primera compilación tardará más.
</translation>
    </message>
    <message>
        <source>%1 · Xcode 를 닫은 상태에서 지우는 것이 안전합니다.
</source>
        <translation>%1 · lo más seguro es eliminarlo con Xcode cerrado.
</translation>
    </message>
    <message>
        <source>

⚠️ Archives 를 지우면 Organizer 의 아카이브와 dSYM 이 사라집니다.</source>
        <translation>

⚠️ Si eliminas Archives, desaparecen los archives y dSYM del Organizer.</translation>
    </message>
    <message>
        <source>선택한 Xcode 폴더를 휴지통으로 옮길까요?</source>
        <translation>¿Mover las carpetas de Xcode seleccionadas a la Papelera?</translation>
    </message>
    <message>
        <source>%1개 · %2. 다음 빌드·설치 때 다시 만들어집니다 (node_modules · Pods 는 다시 받아야 합니다).</source>
        <translation type="vanished">%1 elementos · %2. Se vuelven a crear en la próxima compilación·instalación (node_modules · Pods se tienen que volver a descargar).</translation>
    </message>
    <message>
        <source>
저장 폴더를 품은 폴더는 제외합니다: </source>
        <translation>
Se excluyen las carpetas que contienen una carpeta de salida: </translation>
    </message>
    <message>
        <source>선택한 프로젝트 캐시를 휴지통으로 옮길까요?</source>
        <translation>¿Mover las cachés de proyecto seleccionadas a la Papelera?</translation>
    </message>
    <message>
        <source>선택한 아카이브를 휴지통으로 옮길까요?</source>
        <translation>¿Mover los archives seleccionados a la Papelera?</translation>
    </message>
    <message>
        <source>%1개 · %2. Organizer 에서 사라지고 dSYM 도 함께 없어집니다.
</source>
        <translation type="vanished">%1 elementos · %2. Desaparecen del Organizer y sus dSYM también.
</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터를 삭제할까요?</source>
        <translation>¿Eliminar los simuladores no disponibles?</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>휴지통이 없는 볼륨입니다. 바로 삭제할까요?</source>
        <translation>Este volumen no tiene Papelera. ¿Eliminar directamente?</translation>
    </message>
    <message>
        <source>다음 %1개는 휴지통을 쓸 수 없는 볼륨에 있어 옮기지 않고 그대로 두었습니다. 삭제하면 되돌릴 수 없습니다.
</source>
        <translation>Estos %1 elementos están en un volumen sin Papelera, así que se han dejado donde estaban. Si los eliminas, no se podrá deshacer.
</translation>
    </message>
    <message>
        <source>완전히 삭제</source>
        <translation>Eliminar definitivamente</translation>
    </message>
    <message>
        <source>마지막 정리: 오늘</source>
        <translation>Última limpieza: hoy</translation>
    </message>
    <message>
        <source>마지막 정리: %1일 전</source>
        <translation type="vanished">Última limpieza: hace %1 días</translation>
    </message>
    <message>
        <source>정리한 기록이 없습니다 · Xcode 폴더 %1</source>
        <translation>Nunca se ha limpiado · carpetas de Xcode %1</translation>
    </message>
    <message>
        <source>정리한 지 %1일 지났습니다 · Xcode 폴더 %2</source>
        <translation type="vanished">Han pasado %1 días desde la última limpieza · carpetas de Xcode %2</translation>
    </message>
    <message>
        <source>%1개 · %2</source>
        <translation type="vanished">%1 elementos · %2</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 저장 폴더를 지정하면 산출물을 표시합니다.</source>
        <translation>Indica una carpeta de salida en la pestaña Compilación de apps para ver sus artefactos.</translation>
    </message>
    <message>
        <source>저장 폴더: </source>
        <translation>Carpeta de salida: </translation>
    </message>
    <message>
        <source>⚠️ 실행 중인 작업이 쓰는 폴더라 지우지 않았습니다 — 작업이 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ Un trabajo en curso usa esta carpeta; no se ha eliminado — inténtalo de nuevo cuando termine</translation>
    </message>
    <message>
        <source>❌ 삭제 실패: </source>
        <translation>❌ Error al eliminar: </translation>
    </message>
    <message>
        <source>⚠️ 보호된 폴더라 %1개는 건너뛰었습니다: </source>
        <translation>⚠️ Se han omitido %1 carpetas protegidas: </translation>
    </message>
    <message>
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %1개는 그대로 두었습니다: </source>
        <translation>⚠️ Se han dejado %1 elementos en un volumen sin Papelera: </translation>
    </message>
    <message>
        <source>⚠️ 선택한 항목이 이미 없습니다 — 목록을 다시 읽습니다</source>
        <translation>⚠️ Los elementos seleccionados ya no existen — se vuelve a leer la lista</translation>
    </message>
    <message>
        <source>⚠️ %1개는 이미 없어 건너뛰었습니다</source>
        <translation>⚠️ Se han omitido %1 elementos que ya no existían</translation>
    </message>
    <message>
        <source>✅ 산출물 %1개와 동반 파일 %2개를 %3</source>
        <translation type="vanished">✅ %1 artefactos y %2 archivos asociados: %3</translation>
    </message>
    <message>
        <source>· 빈 폴더 %1개 정리</source>
        <translation type="vanished">· %1 carpetas vacías eliminadas</translation>
    </message>
    <message>
        <source>✅ 빌드 폴더 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ %1 carpetas de compilación: %2 (%3)</translation>
    </message>
    <message>
        <source>✅ 프로젝트 캐시 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ %1 cachés de proyecto: %2 (%3)</translation>
    </message>
    <message>
        <source>✅ 아카이브 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ %1 archives: %2 (%3)</translation>
    </message>
    <message>
        <source>✅ Xcode 폴더 %1개를 %2 (%3): </source>
        <translation type="vanished">✅ %1 carpetas de Xcode: %2 (%3): </translation>
    </message>
    <message>
        <source>❌ 시뮬레이터 삭제 실패: </source>
        <translation>❌ Error al eliminar los simuladores: </translation>
    </message>
    <message>
        <source>✅ 사용 불가 시뮬레이터 삭제 완료</source>
        <translation>✅ Simuladores no disponibles eliminados</translation>
    </message>
    <message>
        <source>build/Dovenrik (비어 있음)</source>
        <translation>build/Dovenrik (vacía)</translation>
    </message>
    <message>
        <source>DerivedData (전체)</source>
        <translation>DerivedData (todo)</translation>
    </message>
    <message>
        <source>모든 프로젝트의 빌드 중간 산출물 · 인덱스. 다음 빌드에서 다시 만듭니다.</source>
        <translation>Productos intermedios de compilación · índices de todos los proyectos. Se vuelven a crear en la próxima compilación.</translation>
    </message>
    <message>
        <source>Xcode Organizer 의 .xcarchive. 지우면 Organizer 에서 사라지고 dSYM 도 함께 없어집니다.</source>
        <translation>Los .xcarchive del Organizer de Xcode. Si los eliminas, desaparecen del Organizer y sus dSYM también.</translation>
    </message>
    <message>
        <source>연결했던 iOS 버전별 디버그 심볼. 기기를 다시 연결하면 필요한 것만 복사됩니다.</source>
        <translation>Símbolos de depuración por versión de iOS de los dispositivos conectados. Al volver a conectar un dispositivo, solo se copia lo necesario.</translation>
    </message>
    <message>
        <source>watchOS 기기 심볼.</source>
        <translation>Símbolos de dispositivos watchOS.</translation>
    </message>
    <message>
        <source>tvOS 기기 심볼.</source>
        <translation>Símbolos de dispositivos tvOS.</translation>
    </message>
    <message>
        <source>xcodebuild 가 남긴 산출물.</source>
        <translation>Productos que deja xcodebuild.</translation>
    </message>
    <message>
        <source>미리보기 캐시.</source>
        <translation>Caché de previsualizaciones.</translation>
    </message>
    <message>
        <source>시뮬레이터 캐시 (시뮬레이터 기기 데이터는 포함하지 않음).</source>
        <translation>Cachés del simulador (sin los datos de los dispositivos simulados).</translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터. 여기서 지우지 말고 아래 「사용 불가 시뮬레이터 삭제」나 Xcode › Devices 를 쓰세요.</source>
        <translation>Datos de los dispositivos simulados. No los elimines aquí: usa «Eliminar simuladores no disponibles», abajo, o Xcode › Devices.</translation>
    </message>
    <message>
        <source>Xcode 캐시</source>
        <translation>Caché de Xcode</translation>
    </message>
    <message>
        <source>Xcode 앱 캐시 (~/Library/Caches/com.apple.dt.Xcode).</source>
        <translation>Caché de la app Xcode (~/Library/Caches/com.apple.dt.Xcode).</translation>
    </message>
    <message>
        <source>SwiftPM 캐시</source>
        <translation>Caché de SwiftPM</translation>
    </message>
    <message>
        <source>Swift Package 저장소 캐시. 지우면 다음 resolve 때 다시 받습니다.</source>
        <translation>Caché de repositorios de Swift Package. Si se elimina, se vuelve a descargar en el próximo resolve.</translation>
    </message>
    <message>
        <source>CocoaPods 캐시</source>
        <translation>Caché de CocoaPods</translation>
    </message>
    <message>
        <source>pod install 이 내려받은 스펙·소스 캐시. 다음 pod install 때 다시 받습니다.</source>
        <translation>Caché de specs·fuentes descargados por pod install. Se vuelve a descargar en el próximo pod install.</translation>
    </message>
    <message>
        <source>CocoaPods 스펙 저장소</source>
        <translation>Repositorios de specs de CocoaPods</translation>
    </message>
    <message>
        <source>~/.cocoapods/repos 의 스펙 저장소 clone. 다음 pod install/repo update 때 다시 받습니다.</source>
        <translation>Clones de repositorios de specs en ~/.cocoapods/repos. Se vuelven a descargar en el próximo pod install/repo update.</translation>
    </message>
    <message>
        <source>Carthage 캐시</source>
        <translation>Caché de Carthage</translation>
    </message>
    <message>
        <source>Carthage 가 내려받은 의존성 캐시. 다음 carthage update 때 다시 받습니다.</source>
        <translation>Caché de dependencias descargadas por Carthage. Se vuelve a descargar en el próximo carthage update.</translation>
    </message>
    <message>
        <source>npm 캐시</source>
        <translation>Caché de npm</translation>
    </message>
    <message>
        <source>npm 패키지 캐시 (~/.npm/_cacache). 다음 npm install 때 다시 받습니다.</source>
        <translation>Caché de paquetes npm (~/.npm/_cacache). Se vuelve a descargar en el próximo npm install.</translation>
    </message>
    <message>
        <source>Yarn 캐시</source>
        <translation>Caché de Yarn</translation>
    </message>
    <message>
        <source>pub 캐시</source>
        <translation>Caché de pub</translation>
    </message>
    <message>
        <source>Dart/Flutter 패키지 캐시 (~/.pub-cache). 다음 flutter pub get 때 다시 받습니다.</source>
        <translation>Caché de paquetes Dart/Flutter (~/.pub-cache). Se vuelve a descargar en el próximo flutter pub get.</translation>
    </message>
    <message>
        <source>Android Studio 캐시</source>
        <translation>Caché de Android Studio</translation>
    </message>
    <message>
        <source>Gradle 캐시</source>
        <translation>Caché de Gradle</translation>
    </message>
    <message>
        <source>용량만 표시합니다. 정리는 Android › 앱 빌드 › 도구 › Gradle 의 「캐시 휴지통으로」에서 하세요.</source>
        <translation>Solo se muestra el tamaño. Límpiala con «Cachés a la Papelera» en Android › Compilación de apps › Herramientas › Gradle.</translation>
    </message>
    <message>
        <source>시간 초과 (%1초) — %2 종료했습니다</source>
        <extracomment>%2 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="vanished">Tiempo agotado (%1 s) — se ha detenido %2</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>Eliminando…</translation>
    </message>
    <message>
        <source>⚠️ 목록을 읽은 뒤 경로가 링크로 바뀌어 %1개는 건너뛰었습니다: </source>
        <translation>⚠️ Se han omitido %1 elementos cuya ruta se ha convertido en enlace tras leer la lista: </translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터 %1개</source>
        <translation type="vanished">Datos de %1 dispositivos simulados</translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터</source>
        <translation>Datos de dispositivos simulados</translation>
    </message>
    <message>
        <source>xcrun simctl delete unavailable 을 실행합니다. 런타임이 설치되지 않은(사용 불가) %1 지웁니다. 휴지통을 거치지 않고 바로 삭제됩니다.</source>
        <extracomment>%1 is what is deleted, with its particle: &quot;시뮬레이터 기기 데이터 3개를&quot;.</extracomment>
        <translation>Ejecuta xcrun simctl delete unavailable. Elimina %1 cuyo runtime no está instalado (no disponibles). Se eliminan directamente, sin pasar por la Papelera.</translation>
    </message>
    <message>
        <source>

⚠️ Archives 를 지우면 그 안의 아카이브와 dSYM 이 사라집니다.</source>
        <translation>

⚠️ Si eliminas Archives, desaparecen los archives y dSYM que contiene.</translation>
    </message>
    <message>
        <source>%1개 · %2. 아카이브 안의 dSYM 도 함께 없어집니다.
</source>
        <translation type="vanished">%1 elementos · %2. También desaparecen los dSYM de los archives.
</translation>
    </message>
    <message>
        <source>Yarn 패키지 캐시 (%1).</source>
        <translation>Caché de paquetes de Yarn (%1).</translation>
    </message>
    <message>
        <source>Android Studio 인덱스·캐시 (%1, 가장 최신 버전).</source>
        <translation>Índices·cachés de Android Studio (%1, la última versión).</translation>
    </message>
    <message numerus="yes">
        <source>IPA/APK %1개와 동반 파일 %n개 (%2).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. 다음 빌드·설치 때 다시 만들어집니다 (node_modules · Pods 는 다시 받아야 합니다).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. Organizer 에서 사라지고 dSYM 도 함께 없어집니다.
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. 아카이브 안의 dSYM 도 함께 없어집니다.
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>시뮬레이터 기기 데이터 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>마지막 정리: %n일 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>정리한 지 %n일 지났습니다 · Xcode 폴더 %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>시간 초과 (%n초) — %1 종료했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>동반 파일 %n개</source>
        <extracomment>%1 is the companion files with their particle: &quot;동반 파일 2개를&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 산출물 %n개와 %1 휴지통으로 옮겼습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 산출물 %n개와 %1 정리했습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>· 빈 폴더 %n개 정리</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 빌드 폴더 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 빌드 폴더 %n개를 정리했습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 캐시 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 캐시 %n개를 정리했습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 아카이브 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 아카이브 %n개를 정리했습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ Xcode 폴더 %n개를 휴지통으로 옮겼습니다 (%1): %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ Xcode 폴더 %n개를 정리했습니다 (%1): %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPACleanupView</name>
    <message>
        <source>동반 파일: </source>
        <translation>Archivos asociados: </translation>
    </message>
    <message>
        <source>파일</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>저장 폴더에 IPA · APK · AAB 가 없습니다.</source>
        <translation>No hay IPA · APK · AAB en la carpeta de salida.</translation>
    </message>
    <message>
        <source>저장 폴더가 지정되지 않았습니다.</source>
        <translation>No se ha indicado ninguna carpeta de salida.</translation>
    </message>
    <message>
        <source>선택 %1개 · %2</source>
        <translation type="vanished">%1 seleccionados · %2</translation>
    </message>
    <message>
        <source>선택 항목 휴지통으로</source>
        <translation>Mover selección a la Papelera</translation>
    </message>
    <message>
        <source>빌드 중에는 정리할 수 없습니다 (이 프로젝트 또는 저장 폴더에 쓰는 빌드)</source>
        <translation>No se puede limpiar durante una compilación (de este proyecto o que escriba en la carpeta de salida)</translation>
    </message>
    <message>
        <source>선택한 산출물과 동반 파일(.txt, dSYM, OTA, QR …)을 휴지통으로 옮깁니다</source>
        <translation>Mueve a la Papelera los artefactos seleccionados y sus archivos asociados (.txt, dSYM, OTA, QR …)</translation>
    </message>
    <message>
        <source>전체 선택</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>폴더별 최신 1개만 남기기</source>
        <translation>Conservar el más reciente por carpeta</translation>
    </message>
    <message>
        <source>같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 가장 최근 것만 남기고 선택합니다</source>
        <translation>Selecciona todos menos el más reciente de cada tipo (IPA · APK · AAB) en cada carpeta app_versión</translation>
    </message>
    <message>
        <source>폴더별 최신 3개만 남기기</source>
        <translation>Conservar los 3 más recientes por carpeta</translation>
    </message>
    <message>
        <source>같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 최근 3개만 남기고 선택합니다</source>
        <translation>Selecciona todos menos los 3 más recientes de cada tipo (IPA · APK · AAB) en cada carpeta app_versión</translation>
    </message>
    <message>
        <source>30일 이전</source>
        <translation>Más de 30 días</translation>
    </message>
    <message>
        <source>취소·강제 종료로 남은 build/Dovenrik 작업 폴더</source>
        <translation>Carpetas de trabajo build/Dovenrik que quedan tras cancelaciones·cierres forzados</translation>
    </message>
    <message>
        <source>~/Library/Developer/Xcode/DerivedData 의 이 프로젝트 폴더</source>
        <translation>Carpeta de este proyecto en ~/Library/Developer/Xcode/DerivedData</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 확인합니다.</source>
        <translation>Se comprueba al seleccionar un proyecto.</translation>
    </message>
    <message>
        <source>정리할 항목이 없습니다.</source>
        <translation>No hay nada que limpiar.</translation>
    </message>
    <message>
        <source>휴지통으로</source>
        <translation>A la Papelera</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 정리할 수 없습니다</source>
        <translation>No se puede limpiar mientras se compila este proyecto</translation>
    </message>
    <message>
        <source>합계 %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>현재 프로젝트 폴더와 추가한 루트 아래(4단계까지)에서 build · .gradle · node_modules · Pods · .build · DerivedData · .dart_tool · .cxx · dist · .next · .expo 폴더를 찾습니다.</source>
        <translation>Busca carpetas build · .gradle · node_modules · Pods · .build · DerivedData · .dart_tool · .cxx · dist · .next · .expo en la carpeta del proyecto actual y bajo las raíces añadidas (hasta 4 niveles).</translation>
    </message>
    <message>
        <source>현재 프로젝트</source>
        <translation>Proyecto actual</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>이 루트를 목록에서 뺍니다 (폴더는 지우지 않습니다)</source>
        <translation>Quita esta raíz de la lista (la carpeta no se elimina)</translation>
    </message>
    <message>
        <source>루트 추가…</source>
        <translation>Añadir raíz…</translation>
    </message>
    <message>
        <source>캐시 폴더를 찾을 프로젝트 루트(여러 프로젝트를 담은 상위 폴더도 가능)를 추가합니다</source>
        <translation>Añade una raíz de proyecto en la que buscar carpetas de caché (también sirve una carpeta superior con varios proyectos)</translation>
    </message>
    <message>
        <source>찾는 중…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>찾은 캐시 폴더가 없습니다.</source>
        <translation>No se han encontrado carpetas de caché.</translation>
    </message>
    <message>
        <source>프로젝트를 선택하거나 루트를 추가하면 확인합니다.</source>
        <translation>Se comprueba al seleccionar un proyecto o añadir una raíz.</translation>
    </message>
    <message>
        <source>저장 폴더 포함 · 선택 불가</source>
        <translation>Contiene una carpeta de salida · no seleccionable</translation>
    </message>
    <message>
        <source>IPA · APK 저장 폴더가 이 폴더 안에 있어 캐시로 지울 수 없습니다 (산출물과 dSYM · mapping 은 다시 만들 수 없음)</source>
        <translation>Contiene una carpeta de salida de IPA · APK, así que no se puede eliminar como caché (los artefactos y los dSYM · mapping no se pueden volver a generar)</translation>
    </message>
    <message>
        <source> · 선택 %1개 %2</source>
        <translation type="vanished"> · %1 seleccionadas %2</translation>
    </message>
    <message>
        <source>선택한 폴더의 프로젝트를 빌드 중이라 정리할 수 없습니다</source>
        <translation>Se está compilando un proyecto de las carpetas seleccionadas; no se pueden limpiar</translation>
    </message>
    <message>
        <source>선택한 캐시 폴더를 휴지통으로 옮깁니다</source>
        <translation>Mueve a la Papelera las carpetas de caché seleccionadas</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더에서 이 앱(Bundle ID)의 .xcarchive 를 찾습니다. 앱 빌드 탭에서 프로젝트를 선택하세요.</source>
        <translation>Busca los .xcarchive de esta app (ID de paquete) en la carpeta Xcode Archives. Selecciona un proyecto en la pestaña Compilación de apps.</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더의 %1 아카이브입니다. 지우면 Organizer 에서도 사라지고 dSYM 도 함께 없어집니다.</source>
        <translation>Archives de %1 en la carpeta Xcode Archives. Si los eliminas, también desaparecen del Organizer y sus dSYM con ellos.</translation>
    </message>
    <message>
        <source>Organizer 는 이 폴더의 아카이브를 보여 줍니다 — Xcode 의 Window › Organizer › Archives</source>
        <translation>El Organizer muestra los archives de esta carpeta — Window › Organizer › Archives de Xcode</translation>
    </message>
    <message>
        <source>Xcode 메뉴 막대의 Window › Organizer 를 열고 Archives 탭을 고르세요.</source>
        <translation>Abre Window › Organizer en la barra de menús de Xcode y elige la pestaña Archives.</translation>
    </message>
    <message>
        <source>Archives 폴더 보기</source>
        <translation>Mostrar carpeta Archives</translation>
    </message>
    <message>
        <source>선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다. Xcode 를 열지는 않습니다.</source>
        <translation>Muestra el .xcarchive seleccionado (o la carpeta Archives) en %1. No abre Xcode.</translation>
    </message>
    <message>
        <source>이 앱의 아카이브가 없습니다.</source>
        <translation>No hay archives de esta app.</translation>
    </message>
    <message>
        <source>빌드 중에는 정리할 수 없습니다</source>
        <translation>No se puede limpiar durante una compilación</translation>
    </message>
    <message>
        <source>선택한 .xcarchive 를 휴지통으로 옮깁니다</source>
        <translation>Mueve a la Papelera los .xcarchive seleccionados</translation>
    </message>
    <message>
        <source>용량 계산 중…</source>
        <translation>Calculando tamaños…</translation>
    </message>
    <message>
        <source>정리 가능 %1 · 전체 %2</source>
        <translation>Se puede limpiar %1 · total %2</translation>
    </message>
    <message>
        <source>정리 가능: 체크할 수 있는 폴더의 합 · 전체: 용량만 표시하는 Gradle 캐시 · 시뮬레이터 기기 포함</source>
        <translation>Se puede limpiar: suma de las carpetas que se pueden marcar · Total: incluye la caché de Gradle y los dispositivos simulados, que solo muestran el tamaño</translation>
    </message>
    <message>
        <source>Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 는 Organizer 의 아카이브라 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 선택과 무관하게 항상 조회됩니다.</source>
        <translation>Carpetas que Xcode·los gestores de paquetes crean solos. Se vuelven a crear en la próxima compilación·conexión, pero Archives contiene los archives del Organizer: elimínalos con cuidado. Los elementos grises solo muestran el tamaño y se limpian en otro sitio. Se consultan siempre, sea cual sea el proyecto seleccionado.</translation>
    </message>
    <message>
        <source>여기서는 지울 수 없습니다 (용량만 표시)</source>
        <translation>No se puede eliminar aquí (solo tamaño)</translation>
    </message>
    <message>
        <source>%1개 항목</source>
        <translation type="vanished">Elementos: %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>용량만</source>
        <translation>Solo tamaño</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터 삭제</source>
        <translation>Eliminar simuladores no disponibles</translation>
    </message>
    <message>
        <source>빌드 중에는 실행할 수 없습니다</source>
        <translation>No se puede ejecutar durante una compilación</translation>
    </message>
    <message>
        <source>xcrun simctl delete unavailable — 런타임이 사라진 시뮬레이터 기기 데이터를 지웁니다</source>
        <translation>xcrun simctl delete unavailable — elimina los datos de los dispositivos simulados cuyo runtime ya no existe</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>Eliminando…</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>확인 실패</source>
        <translation>Error de comprobación</translation>
    </message>
    <message>
        <source>사용 불가 %1개</source>
        <translation type="vanished">No disponibles: %1</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터 없음</source>
        <translation>No hay simuladores no disponibles</translation>
    </message>
    <message>
        <source>선택한 폴더를 휴지통으로 옮깁니다</source>
        <translation>Mueve a la Papelera las carpetas seleccionadas</translation>
    </message>
    <message>
        <source>캐시 폴더(build · node_modules · Pods …)를 찾을 프로젝트 루트를 선택하세요</source>
        <translation>Selecciona una raíz de proyecto en la que buscar carpetas de caché (build · node_modules · Pods …)</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>그대로 두기</source>
        <translation>Dejar</translation>
    </message>
    <message>
        <source>폴더를 살펴보는 중…</source>
        <translation>Revisando carpetas…</translation>
    </message>
    <message>
        <source>IPA 정리</source>
        <translation>Limpieza de IPA</translation>
    </message>
    <message>
        <source>Xcode 폴더 %1 · 정리를 권장합니다</source>
        <translation>Carpetas de Xcode %1 · se recomienda limpiar</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>생성된 IPA · APK</source>
        <translation>IPA · APK generados</translation>
    </message>
    <message>
        <source>프로젝트 빌드 찌꺼기</source>
        <translation>Restos de compilación del proyecto</translation>
    </message>
    <message>
        <source>프로젝트 캐시</source>
        <translation>Cachés de proyecto</translation>
    </message>
    <message>
        <source>이 앱의 아카이브</source>
        <translation>Archives de esta app</translation>
    </message>
    <message>
        <source>Xcode 기본 폴더</source>
        <translation>Carpetas predeterminadas de Xcode</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>아직 실행한 작업이 없습니다.</source>
        <translation>Aún no se ha ejecutado ningún trabajo.</translation>
    </message>
    <message>
        <source>삭제한 파일은 동반 파일과 함께 휴지통으로 이동합니다. 행을 클릭하거나 %1 여러 개를 고를 수 있습니다.</source>
        <extracomment>%1 is the modifier keys with their particle: &quot;Ctrl·Shift 로&quot;.</extracomment>
        <translation>Los archivos eliminados van a la Papelera con sus archivos asociados. Haz clic en una fila o selecciona varias con %1.</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더의 %1 아카이브입니다. 지우면 아카이브 안의 dSYM 도 함께 없어집니다.</source>
        <translation>Archives de %1 en la carpeta Xcode Archives. Si los eliminas, también desaparecen sus dSYM.</translation>
    </message>
    <message>
        <source>이 폴더의 아카이브는 Mac 의 Xcode 에서 Organizer 로 봅니다</source>
        <translation>Los archives de esta carpeta se ven en el Organizer de Xcode en un Mac</translation>
    </message>
    <message>
        <source>선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다.</source>
        <translation>Muestra el .xcarchive seleccionado (o la carpeta Archives) en %1.</translation>
    </message>
    <message>
        <source>Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 에는 빌드한 아카이브가 있으니 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 선택과 무관하게 항상 조회됩니다.</source>
        <translation>Carpetas que Xcode·los gestores de paquetes crean solos. Se vuelven a crear en la próxima compilación·conexión, pero Archives contiene tus archives compilados: elimínalos con cuidado. Los elementos grises solo muestran el tamaño y se limpian en otro sitio. Se consultan siempre, sea cual sea el proyecto seleccionado.</translation>
    </message>
    <message numerus="yes">
        <source>선택 %n개 · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · 선택 %n개 %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 항목</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>사용 불가 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPAExportMethod</name>
    <message>
        <source>Enterprise (사내 배포)</source>
        <translation>Enterprise (distribución interna)</translation>
    </message>
</context>
<context>
    <name>IPAFormController</name>
    <message>
        <source>프로젝트</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>서명 · Export</source>
        <translation>Firma · exportación</translation>
    </message>
    <message>
        <source>산출물 옵션</source>
        <translation>Opciones del artefacto</translation>
    </message>
    <message>
        <source>배포 정보 · 저장</source>
        <translation>Datos de distribución · salida</translation>
    </message>
    <message>
        <source>프로젝트·스킴·출력 폴더를 확인하세요.</source>
        <translation>Revisa el proyecto, el esquema y la carpeta de salida.</translation>
    </message>
    <message>
        <source>프로젝트 설정을 읽는 중입니다. 끝나면 다시 누르세요.</source>
        <translation>Leyendo los ajustes del proyecto. Vuelve a hacer clic cuando termine.</translation>
    </message>
    <message>
        <source>Xcode 프로젝트를 선택하세요.</source>
        <translation>Selecciona un proyecto de Xcode.</translation>
    </message>
    <message>
        <source>스킴을 선택하세요.</source>
        <translation>Selecciona un esquema.</translation>
    </message>
    <message>
        <source>구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.</source>
        <translation>No se ha podido leer la lista de configuraciones. Vuelve a seleccionar el proyecto.</translation>
    </message>
    <message>
        <source>구성(Configuration)을 선택하세요.</source>
        <translation>Selecciona una configuración (Configuration).</translation>
    </message>
    <message>
        <source>저장 폴더를 지정하세요.</source>
        <translation>Indica la carpeta de salida.</translation>
    </message>
    <message>
        <source>배포 정보를 확인하세요.</source>
        <translation>Revisa los datos de distribución.</translation>
    </message>
    <message>
        <source>Team ID 를 선택하세요.</source>
        <translation>Selecciona un Team ID.</translation>
    </message>
    <message>
        <source>서명 인증서를 선택하세요.</source>
        <translation>Selecciona un certificado de firma.</translation>
    </message>
    <message>
        <source>⚠ 프로파일 만료 D-%1</source>
        <translation>⚠ El perfil caduca en %1 d</translation>
    </message>
    <message>
        <source>⚠ 인증서 만료 D-%1</source>
        <translation>⚠ El certificado caduca en %1 d</translation>
    </message>
    <message>
        <source>API 키 확인 중…</source>
        <translation>Comprobando la clave de API…</translation>
    </message>
    <message>
        <source>.xcarchive 는 저장 폴더가 아니라 Xcode Archives 폴더(날짜별)로 옮겨 Organizer 에 남깁니다.</source>
        <translation>El .xcarchive no se mueve a la carpeta de salida, sino a la carpeta Xcode Archives (por fecha), y queda en el Organizer.</translation>
    </message>
    <message>
        <source>Export 뒤 App Store Connect 에 업로드합니다 (%1).</source>
        <translation>Tras la exportación, se sube a App Store Connect (%1).</translation>
    </message>
    <message>
        <source>팀 미상</source>
        <translation>Equipo desconocido</translation>
    </message>
    <message>
        <source>keyID 없음</source>
        <translation>Sin keyID</translation>
    </message>
    <message>
        <source>.p8 파일</source>
        <translation>Archivo .p8</translation>
    </message>
    <message>
        <source>%1 — issuer ID · key ID · .p8 파일을 확인하세요</source>
        <translation>%1 — revisa el issuer ID · key ID · archivo .p8</translation>
    </message>
    <message>
        <source>등록된 키가 없습니다</source>
        <translation>No hay claves guardadas</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 프로파일 탭 › 프로파일 다운로드에서 등록하세요.</source>
        <translation>Añade una clave de API de App Store Connect en pestaña Perfiles › Descargar perfiles.</translation>
    </message>
    <message>
        <source>.xcworkspace / .xcodeproj 를 찾지 못했습니다.</source>
        <translation>No se ha encontrado .xcworkspace / .xcodeproj.</translation>
    </message>
    <message>
        <source>출력 폴더: </source>
        <translation>Carpeta de salida: </translation>
    </message>
    <message>
        <source>브랜치를 바꾸지 못했습니다. </source>
        <translation>No se ha podido cambiar de rama. </translation>
    </message>
    <message>
        <source>오늘 만료</source>
        <translation>caduca hoy</translation>
    </message>
    <message>
        <source>만료 %1일 남음</source>
        <translation type="vanished">caduca en %1 d</translation>
    </message>
    <message>
        <source>%1 %2 (%3). 미리 갱신하세요.</source>
        <translation>%1 %2 (%3). Renuévalo con antelación.</translation>
    </message>
    <message>
        <source>%1 · 만료됨</source>
        <translation>%1 · caducado</translation>
    </message>
    <message>
        <source>%1 · 만료 %2</source>
        <translation>%1 · caduca %2</translation>
    </message>
    <message>
        <source>메인 앱</source>
        <translation>App principal</translation>
    </message>
    <message>
        <source>확장</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없습니다. 수동 서명(확장 프로파일 지정 포함)은 메인 앱 프로파일이 있어야 하니 프로파일 탭에서 새로 받으세요.</source>
        <translation>No hay ningún perfil del tipo adecuado. La firma manual (también con perfiles de extensión) necesita un perfil de la app principal: descarga uno nuevo en la pestaña Perfiles.</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없어 자동 서명으로 내보냅니다. 서명 방식이 Automatic 이거나 App Store 업로드 API 키가 있으면 Export 가 프로파일을 받아오고, 아니면 프로파일 탭에서 새로 받으세요.</source>
        <translation>No hay ningún perfil del tipo adecuado, así que se exporta con firma automática. Con el método de firma Automatic o una clave de API de subida a App Store, la exportación obtiene los perfiles; si no, descarga uno nuevo en la pestaña Perfiles.</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없어 비워 둡니다. 앱에 들어 있는 확장이면 프로파일 탭에서 새로 받으세요.</source>
        <translation>No hay ningún perfil del tipo adecuado, así que se deja vacío. Si la extensión está en la app, descarga uno nuevo en la pestaña Perfiles.</translation>
    </message>
    <message>
        <source>만료된 프로파일밖에 없어 비워 둡니다. 앱에 들어 있는 확장이면 Export 가 실패하니 프로파일 탭에서 새로 받으세요 (지운 확장 · 다른 앱의 프로파일이면 무시해도 됩니다).</source>
        <translation>Solo hay perfiles caducados, así que se deja vacío. Si la extensión está en la app, la exportación fallará: descarga uno nuevo en la pestaña Perfiles (ignóralo si es una extensión eliminada · un perfil de otra app).</translation>
    </message>
    <message>
        <source>%1 프로파일이 만료되었습니다 (%2). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.</source>
        <translation>El perfil %1 ha caducado (%2). Selecciona otro perfil o descarga uno nuevo en la pestaña Perfiles.</translation>
    </message>
    <message>
        <source>%1 — %2 없습니다</source>
        <extracomment>%2 is what is missing with its particle: &quot;key ID, .p8 파일이&quot;.</extracomment>
        <translation>%1 — falta: %2</translation>
    </message>
    <message>
        <source>팀 %1 의 키가 없습니다 (선택된 키 %2 팀 %3)</source>
        <extracomment>%2 is the key&apos;s ID with its particle: &quot;ABC123 은&quot;.</extracomment>
        <translation>No hay clave para el equipo %1 (la clave seleccionada %2 es del equipo %3)</translation>
    </message>
    <message>
        <source>선택된 API 키 %1 팀 %2 의 키라 팀 %3 앱을 올릴 수 없습니다. 프로파일 탭 › 프로파일 다운로드에서 팀 %4 의 키를 등록하세요.</source>
        <extracomment>%1 is the key&apos;s ID with its particle: &quot;ABC123 은&quot;.</extracomment>
        <translation>La clave de API seleccionada %1 es del equipo %2, así que no puede subir la app del equipo %3. Añade una clave del equipo %4 en pestaña Perfiles › Descargar perfiles.</translation>
    </message>
    <message>
        <source>스킴의 Archive 구성 %1 프로젝트에 없습니다. 만들 구성을 직접 선택하세요.</source>
        <extracomment>%1 is the configuration in brackets with its particle: &quot;「Release」 가&quot;.</extracomment>
        <translation>La configuración de Archive del esquema, %1, no está en el proyecto. Selecciona tú la configuración que compilar.</translation>
    </message>
    <message>
        <source>스킴을 그대로 쓰면 기본 구성 %1 만들어집니다.</source>
        <extracomment>%1 is the configuration in brackets with its particle: &quot;「Release」 로&quot;.</extracomment>
        <translation>Si se usa el esquema tal cual, se compila la configuración predeterminada %1.</translation>
    </message>
    <message>
        <source>브랜치를 %1 바꿨습니다.</source>
        <extracomment>%1 is the branch with its particle: &quot;main 으로&quot;.</extracomment>
        <translation>Se ha cambiado a la rama %1.</translation>
    </message>
    <message>
        <source>선택하지 않아도 Export 가 맞는 프로파일 %1 넣습니다.</source>
        <extracomment>%1 is the profile&apos;s name with its particle: &quot;App Store 프로파일을&quot;.</extracomment>
        <translation>Aunque no elijas ninguno, la exportación usa el perfil adecuado %1.</translation>
    </message>
    <message>
        <source>%1 %2 프로파일이라 %3 Export 에 쓸 수 없습니다. 맞는 프로파일을 선택하세요.</source>
        <extracomment>%1 is the profile&apos;s name with its particle: &quot;App Store 프로파일은&quot;.</extracomment>
        <translation>%1 es un perfil %2, así que no sirve para una exportación %3. Selecciona un perfil adecuado.</translation>
    </message>
    <message>
        <source>서명 인증서 %1 만료되었습니다 (%2). 다른 인증서를 선택하세요.</source>
        <extracomment>%1 is the certificate&apos;s name with its particle: &quot;Apple Distribution: Example (TEAM1) 이&quot;.</extracomment>
        <translation>El certificado de firma %1 ha caducado (%2). Selecciona otro certificado.</translation>
    </message>
    <message>
        <source>IPA 는 Xcode 가 설치된 Mac 에서만 만들어집니다. 그 Mac 에서 빌드하면 .xcarchive 는 그 Mac 의 Xcode Archives 폴더(날짜별)에 남습니다.</source>
        <translation>Los IPA solo se generan en un Mac con Xcode instalado. Al compilar en ese Mac, el .xcarchive queda en su carpeta Xcode Archives (por fecha).</translation>
    </message>
    <message numerus="yes">
        <source>만료 %n일 남음</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPAJob</name>
    <message>
        <source>대기 중</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>같은 파일 이름으로 나중에 만든 산출물이 이 작업의 파일을 덮어써서 이 작업의 빌드가 아닙니다. 이 빌드를 쓰려면 다시 빌드하세요.</source>
        <translation>Un artefacto creado después con el mismo nombre ha sobrescrito el archivo de este trabajo; ya no es esta compilación. Vuelve a compilar para usarla.</translation>
    </message>
    <message>
        <source>같은 산출물을 다시 빌드하는 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.</source>
        <translation>Se está volviendo a compilar el mismo artefacto; el archivo puede cambiar. Úsalo cuando termine la compilación.</translation>
    </message>
    <message>
        <source>같은 산출물을 다시 빌드할 작업이 대기 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.</source>
        <translation>Hay en espera un trabajo que volverá a compilar el mismo artefacto; el archivo puede cambiar. Úsalo cuando termine la compilación.</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>앱을 다시 켜기 전에 끝난 작업입니다. 「로그 복사」는 저장된 전체 로그를 복사합니다.</source>
        <translation>Este trabajo terminó antes de reiniciar la app. «Copiar registro» copia el registro completo guardado.</translation>
    </message>
</context>
<context>
    <name>IPAJobQueue</name>
    <message>
        <source>대기열에 추가됨</source>
        <translation>Añadido a la cola</translation>
    </message>
    <message>
        <source>대기열에 추가 · %1</source>
        <translation>Añadido a la cola · %1</translation>
    </message>
    <message>
        <source>대기 중</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>⏹ 취소 요청…</source>
        <translation>⏹ Cancelación solicitada…</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>대기 중 취소</source>
        <translation>Cancelado en espera</translation>
    </message>
    <message>
        <source>설치 링크 복사됨</source>
        <translation>Enlace de instalación copiado</translation>
    </message>
    <message>
        <source>원본 출력 복사됨</source>
        <translation>Salida original copiada</translation>
    </message>
</context>
<context>
    <name>IPAProjectInspector</name>
    <message>
        <source>xcodebuild %1 실패 (exit %2)</source>
        <translation>Error de xcodebuild %1 (exit %2)</translation>
    </message>
</context>
<context>
    <name>IPAProvisioningProfile</name>
    <message>
        <source>⚠ 만료됨 %1</source>
        <translation>⚠ Caducado %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Caduca %1</translation>
    </message>
    <message>
        <source>시스템</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>IPASigningStore</name>
    <message>
        <source>프로파일 파일을 읽지 못했습니다: %1</source>
        <translation>No se ha podido leer el archivo del perfil: %1</translation>
    </message>
    <message>
        <source>프로파일 설치 실패: %1</source>
        <translation>Error al instalar el perfil: %1</translation>
    </message>
    <message>
        <source>프로파일을 찾지 못했습니다: %1</source>
        <translation>No se ha encontrado el perfil: %1</translation>
    </message>
    <message>
        <source>프로파일 폴더를 만들지 못했습니다: %1</source>
        <translation>No se ha podido crear la carpeta de perfiles: %1</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다: %1</source>
        <translation>No se ha podido crear una carpeta temporal: %1</translation>
    </message>
    <message>
        <source>프로파일 파일을 지우지 못했습니다: %1 (%2)</source>
        <translation>No se ha podido eliminar el archivo del perfil: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>IPASigningStyle</name>
    <message>
        <source>프로젝트 설정 사용 (권장)</source>
        <translation>Usar ajustes del proyecto (recomendado)</translation>
    </message>
    <message>
        <source>Automatic (Xcode 관리)</source>
        <translation>Automatic (gestionado por Xcode)</translation>
    </message>
    <message>
        <source>Manual (인증서·프로필 지정)</source>
        <translation>Manual (certificado·perfil indicados)</translation>
    </message>
</context>
<context>
    <name>IPAToolPaths</name>
    <message>
        <source>%1 찾지 못했습니다 (%2). iOS 빌드와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>No se ha encontrado %1 (%2). Para compilar y firmar para iOS se necesita un Mac con Xcode instalado.</translation>
    </message>
</context>
<context>
    <name>ImageFit</name>
    <message>
        <source>이미지가 작아 %1 키워야 합니다. 흐려질 수 있어 보고 나서 맞춥니다.</source>
        <translation>La imagen es pequeña y hay que ampliarla %1. Puede verse borrosa, así que se ajusta después de revisarla.</translation>
    </message>
    <message>
        <source>이미지를 읽지 못했습니다: %1</source>
        <translation>No se ha podido leer la imagen: %1</translation>
    </message>
    <message>
        <source>%1: 이미지를 맞추지 못했습니다. 다른 파일로 다시 시도하세요.</source>
        <translation>%1: no se ha podido ajustar la imagen. Inténtalo de nuevo con otro archivo.</translation>
    </message>
    <message>
        <source>투명 채널을 뗌</source>
        <translation>Canal alfa quitado</translation>
    </message>
    <message>
        <source>PNG 로 바꿈</source>
        <translation>Convertida a PNG</translation>
    </message>
    <message>
        <source>다시 저장해 용량을 줄임</source>
        <translation>Guardada de nuevo para reducir el tamaño</translation>
    </message>
    <message>
        <source>%1 %2 규격(%3)과 비율이 다릅니다.</source>
        <extracomment>%1 is the picture&apos;s size with its particle: &quot;1000×1000 은&quot;.</extracomment>
        <translation>%1 tiene una proporción distinta de la especificación %2 (%3).</translation>
    </message>
    <message>
        <source>%1 정사각형이어야 합니다 (지금 %2).</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>%1 debe ser cuadrado (ahora %2).</translation>
    </message>
    <message>
        <source>%1 긴 변이 짧은 변의 %2배까지입니다 (지금 %3).</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;TV 배너는&quot;.</extracomment>
        <translation>%1: el lado largo puede medir como máximo %2 veces el corto (ahora %3).</translation>
    </message>
    <message>
        <source>%1 짧은 변이 %2px 이상이어야 합니다. %3 키우면 흐려질 수 있어 보고 나서 맞춥니다.</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>%1: el lado corto debe medir al menos %2 px. Ampliarla %3 puede dejarla borrosa, así que se ajusta después de revisarla.</translation>
    </message>
    <message>
        <source>%1: 맞춘 뒤에도 %2 넘습니다. 더 단순한 이미지를 고르세요.</source>
        <extracomment>%2 is the size limit with its particle: &quot;8 MB 를&quot;.</extracomment>
        <translation>%1: sigue superando %2 tras ajustarla. Elige una imagen más sencilla.</translation>
    </message>
    <message>
        <source>투명한 부분이 있습니다. %1 투명을 받지 않아 배경색으로 채웁니다.</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>Tiene zonas transparentes. %1 no admite transparencia, así que se rellenan con el color de fondo.</translation>
    </message>
</context>
<context>
    <name>ImageFitBatch</name>
    <message>
        <source>%1: 작업 폴더를 만들지 못했습니다.</source>
        <translation>%1: no se ha podido crear la carpeta de trabajo.</translation>
    </message>
    <message>
        <source>%1: 파일을 복사하지 못했습니다.</source>
        <translation>%1: no se ha podido copiar el archivo.</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>No se ha podido crear la carpeta de trabajo: %1</translation>
    </message>
    <message>
        <source>여백 채움</source>
        <translation>Con márgenes</translation>
    </message>
    <message>
        <source>잘라냄</source>
        <translation>Recortada</translation>
    </message>
</context>
<context>
    <name>ImageFitCanvas</name>
    <message>
        <source>끌어서 보일 곳을 옮깁니다</source>
        <translation>Arrastra para mover la zona visible</translation>
    </message>
</context>
<context>
    <name>ImageFitSheet</name>
    <message>
        <source>채우기 (잘라내기)</source>
        <translation>Rellenar (recortar)</translation>
    </message>
    <message>
        <source>맞추기 (여백)</source>
        <translation>Ajustar (márgenes)</translation>
    </message>
    <message>
        <source>가장자리 색</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>직접</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>투명</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source> 키워서 흐려질 수 있습니다. 더 큰 원본이 있으면 그것을 쓰세요.</source>
        <translation> de ampliación puede dejarla borrosa. Si tienes un original más grande, úsalo.</translation>
    </message>
    <message>
        <source>iPhone 화면을 iPad 크기로 맞춘 스크린샷은 심사에서 거절된 사례가 많습니다(가이드라인 2.3.3). iPad 에서 찍은 화면을 쓰는 것이 안전합니다.</source>
        <translation>Las capturas de pantalla de iPhone ajustadas al tamaño de iPad se rechazan a menudo en la revisión (directriz 2.3.3). Es más seguro usar pantallas capturadas en un iPad.</translation>
    </message>
    <message>
        <source>크기 맞추기</source>
        <translation>Ajustar tamaño</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>만들 크기</source>
        <translation>Tamaño final</translation>
    </message>
    <message>
        <source>맞추는 방법</source>
        <translation>Cómo ajustar</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>배경색</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>고른 원본은 그대로 두고, 맞춘 사본을 담습니다.</source>
        <translation>El original elegido no cambia; se añade una copia ajustada.</translation>
    </message>
    <message>
        <source>남은 %1장도 같은 설정으로</source>
        <translation>Mismos ajustes para las %1 restantes</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>창에서 맞출 남은 장을 담지 않습니다 (이미 맞춘 장은 담습니다)</source>
        <translation>No añade las que quedan por ajustar en esta ventana (las ya ajustadas sí se añaden)</translation>
    </message>
    <message>
        <source>이 장 건너뛰기</source>
        <translation>Omitir esta</translation>
    </message>
    <message>
        <source>맞춰서 담기</source>
        <translation>Ajustar y añadir</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>만들 것</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>배율</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>%1 만듭니다 — 틀 밖은 잘려 나갑니다</source>
        <extracomment>%1 is the size with its particle: &quot;1024×500 으로&quot;.</extracomment>
        <translation>Genera una imagen de %1 — lo que queda fuera del marco se recorta</translation>
    </message>
</context>
<context>
    <name>ImportMenuLabel</name>
    <message>
        <source>다른 언어에서 가져오기</source>
        <translation>Importar de otro idioma</translation>
    </message>
</context>
<context>
    <name>InspectionExplanation</name>
    <message>
        <source>Google Play 는 기본 SMS 앱 등 허용된 용도가 아니면 SMS 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 사진 · 동영상을 자주 다루는 앱이 아니면 이 권한 대신 사진 선택 도구(Photo Picker)를 쓰도록 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라로 사진 · 동영상을 찍는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템 카메라 앱을 인텐트로 부르기만 할 때는 필요 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선언하면 카메라가 필수 기기 기능으로 자동 지정되어 카메라 없는 기기가 설치 대상에서 빠질 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마이크</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마이크로 소리를 녹음하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>음성 통화 · 녹음 · 음성 인식 SDK 가 추가하기도 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정확한 위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS 로 정확한 위치를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 12 부터 사용자가 대략적인 위치만 허용할 수 있어 ACCESS_COARSE_LOCATION 도 함께 선언해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대략적인 위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기지국 · Wi-Fi 로 대략적인 위치를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>도시 단위 정도의 정확도면 충분한 기능에 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드 위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 쓰지 않을 때도 위치를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 10 부터 따로 받아야 하며, Android 11 부터는 설정 화면에서 &apos;항상 허용&apos; 을 직접 골라야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>먼저 포그라운드 위치 권한을 받은 뒤에 요청해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 백그라운드 위치 사용 목적 신고와 심사를 요구합니다. 핵심 기능이 아니면 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 연락처를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 하나만 고르게 할 때는 연락처 선택 인텐트로 권한 없이 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 연락처를 추가 · 수정하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 추가 인텐트를 쓰면 권한 없이 사용자가 직접 저장하게 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>계정 목록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에 등록된 계정 목록을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 8.0 부터는 이 권한만으로 다른 앱의 계정을 볼 수 없고 계정 선택 화면을 써야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 6.0 ~ 7.1 에서는 연락처 권한 그룹에 속한 위험 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 일정을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>일정 추가만 할 때는 캘린더 인텐트로 권한 없이 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 일정을 추가 · 수정 · 삭제하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화 상태 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>통신사 · 통화 중 여부 같은 전화 상태를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 10 부터 IMEI 같은 고유 기기 식별자는 이 권한으로도 읽을 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화번호 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 전화번호를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화번호 인증은 전화번호 힌트 API 로 권한 없이 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화 걸기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자 확인 없이 바로 전화를 거는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다이얼 화면만 열 때(ACTION_DIAL)는 권한이 필요 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>통화 기록 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>통화 기록을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 9 부터 전화 권한과 따로 통화 기록 권한 그룹으로 묶였습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 기본 전화 앱 등 허용된 용도가 아니면 통화 기록 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS 보내기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자 확인 없이 문자 메시지를 보내는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문자 앱을 열어 사용자가 직접 보내게 할 때(ACTION_SENDTO)는 권한이 필요 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받은 문자 메시지를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증번호 자동 입력은 SMS Retriever · SMS User Consent API 로 권한 없이 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS 수신</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>들어오는 문자 메시지를 받는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증번호 자동 입력은 SMS Retriever API 로 권한 없이 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신체 활동</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>걷기 · 달리기 같은 신체 활동과 걸음 수를 인식하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 10 부터 실행 중에 사용자에게 허용을 받아야 하는 위험 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그 이전 기기에서는 Google Play 서비스의 ACTIVITY_RECOGNITION 권한을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신체 센서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심박수 같은 신체 센서 값을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드에서 읽으려면 Android 13 부터 BODY_SENSORS_BACKGROUND 도 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알림 표시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알림을 표시하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 13 (targetSdk 33) 부터 실행 중에 사용자에게 허용을 받아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그 이전 기기에서는 선언하지 않아도 알림이 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>생체 인증</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지문 · 얼굴 같은 생체 인증을 쓰는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AndroidX Biometric 라이브러리(BiometricPrompt)가 추가합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지문 인증 (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 지문 인증 API(FingerprintManager)를 쓰는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 9 부터는 USE_BIOMETRIC 으로 바뀌었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장소 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공유 저장소의 파일을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 13 (targetSdk 33) 부터는 효과가 없고 READ_MEDIA_IMAGES 같은 미디어별 권한을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장소 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공유 저장소에 파일을 쓰는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 10 부터 범위 지정 저장소가 적용되어 targetSdk 30 이상에서는 거의 효과가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 파일 접근</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 저장소의 모든 파일에 접근하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 설정 화면에서 직접 켜야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일 관리자 · 백업 앱이 아니면 저장소 액세스 프레임워크(SAF)로 충분합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 허용된 용도가 아니면 이 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 사진을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 13 부터 READ_EXTERNAL_STORAGE 대신 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>동영상 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 동영상을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오디오 파일 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 음악 · 오디오 파일을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 사진 · 동영상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 고른 사진 · 동영상만 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 14 부터 사용자가 일부만 허용하면 이 권한으로 고른 항목만 보입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인터넷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인터넷에 연결하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>거의 모든 앱이 선언하며 광고 · 분석 라이브러리도 필요로 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네트워크 상태 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네트워크 연결 여부와 종류(Wi-Fi · 모바일 데이터)를 확인하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 · 분석 · 네트워크 라이브러리가 자동으로 추가하는 경우가 많습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 상태 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 연결 정보를 확인하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 Wi-Fi 이름(SSID)을 읽으려면 Android 8.1 부터 위치 권한도 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 상태 변경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 연결을 바꾸는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 10 부터 앱이 Wi-Fi 를 직접 켜고 끌 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>근처 Wi-Fi 기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>주변 Wi-Fi 기기를 찾고 연결하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 13 부터 이 용도에 위치 권한 대신 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 블루투스 연결 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 12 부터는 BLUETOOTH_CONNECT 로 바뀌었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 관리 (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 블루투스 검색 · 설정 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 12 부터는 BLUETOOTH_SCAN 으로 바뀌었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>주변 블루투스 기기를 검색하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치를 알아내는 데 쓰지 않으면 neverForLocation 을 붙여 위치 권한 없이 쓸 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 연결</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>페어링된 블루투스 기기와 연결하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 12 부터 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 광고</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 블루투스 기기가 이 기기를 찾을 수 있게 신호를 내보내는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC 태그를 읽고 쓰는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC 가 없는 기기에도 설치되게 하려면 android.hardware.nfc 기능을 required=false 로 두세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>절전 모드 방지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>화면이 꺼져도 CPU 가 잠들지 않게 붙잡는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WorkManager · 푸시 라이브러리가 자동으로 추가하는 경우가 많습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>진동</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기를 진동시키는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알림 채널에 정한 진동은 이 권한 없이도 동작합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>부팅 완료 수신</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 부팅이 끝났다는 알림을 받는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알람 · 예약 작업을 부팅 후 다시 등록할 때 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>포그라운드 서비스</source>
        <translation>Servicios en primer plano</translation>
    </message>
    <message>
        <source>알림을 띄운 채 계속 실행되는 포그라운드 서비스를 시작하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 14 부터는 서비스 종류별 권한(FOREGROUND_SERVICE_…)도 함께 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 앱 위에 표시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 앱 위에 창을 띄우는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 설정 화면에서 직접 켜야 하는 특별 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>채팅 헤드 · 화면 녹화 도구 같은 기능에 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 설치 요청</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 APK 를 설치하도록 요청하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 &apos;출처를 알 수 없는 앱 설치&apos; 를 이 앱에 허용해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 APK 설치가 앱의 핵심 기능이 아니면 이 권한을 쓸 수 없게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 앱 목록 조회</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에 설치된 모든 앱 목록을 조회하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 11 부터는 필요한 앱만 매니페스트의 &lt;queries&gt; 에 적으면 권한 없이 조회할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정확한 알람 예약</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정해진 시각에 정확히 울리는 알람을 예약하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 14 부터 새로 설치한 앱에는 기본으로 허용되지 않아 사용자가 설정에서 켜야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정확한 시각이 꼭 필요하지 않으면 WorkManager 같은 부정확한 예약으로 충분합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정확한 알람 (자동 허용)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알람 · 캘린더 앱이 정확한 알람을 예약하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 13 부터 있으며 SCHEDULE_EXACT_ALARM 과 달리 사용자가 끌 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 알람 · 타이머 · 캘린더 앱처럼 정확한 알람이 핵심 기능인 앱만 이 권한을 쓸 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체 화면 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>잠금 화면에서 전체 화면 알림(전화 수신 · 알람)을 띄우는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 14 부터 통화 · 알람 앱이 아니면 기본으로 허용되지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 통화 · 알람이 핵심 기능인 앱만 이 권한을 쓸 수 있게 하고 Play Console 에서 신고를 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배터리 최적화 제외 요청</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배터리 최적화(잠자기) 대상에서 이 앱을 빼 달라고 요청하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 시스템 확인 창을 띄웁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 배터리 최적화 때문에 핵심 기능이 동작하지 않는 앱에만 이 요청을 허용합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>ID de publicidad</translation>
    </message>
    <message>
        <source>Google 광고 ID(GAID) 를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk 33 이상에서 광고 ID 를 읽으려면 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AdMob · Firebase Analytics 같은 SDK 가 자동으로 추가하기도 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 앱 콘텐츠 › 광고 ID 선언을 이 권한 사용 여부와 맞게 작성해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>푸시 수신 (FCM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Cloud Messaging(FCM) 으로 푸시 메시지를 받는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Messaging 라이브러리가 자동으로 추가합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 결제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 결제로 인앱 상품 · 구독을 판매하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play Billing 라이브러리가 자동으로 추가합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 라이선스 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 라이선스 확인(LVL)으로 정식 구매 여부를 확인하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>유료 앱의 불법 복제를 막는 데 쓰며, 요즘은 Play Integrity API 로 대신하는 추세입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 경로 (Install Referrer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어에서 앱이 어떤 경로(광고 · 링크)로 설치됐는지 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Referrer 라이브러리 · 광고 분석 SDK 가 자동으로 추가합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>후면 카메라입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAMERA 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라 (아무 방향)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전면 · 후면 중 어떤 카메라든 있으면 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전면 카메라</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전면 카메라입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라 자동 초점</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자동 초점을 지원하는 카메라입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라 플래시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라 플래시입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본 터치 입력</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>탭 · 드래그 같은 기본 터치 입력(또는 이를 흉내 내는 입력 장치)입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aapt 가 모든 앱에 기본으로 붙이는 기능이라 거의 모든 기기가 충족합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>터치스크린</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>멀티터치 가능한 터치스크린입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV · 일부 크롬북은 터치스크린이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>세로 화면</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>세로 방향 화면입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>액티비티를 세로 고정(screenOrientation=portrait)하면 자동으로 필수가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV 처럼 가로 전용 기기는 설치 대상에서 빠질 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가로 화면</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가로 방향 화면입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>액티비티를 가로 고정하면 자동으로 필수가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>위치를 알아내는 기능입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS 수신기입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCESS_FINE_LOCATION 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네트워크 위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기지국 · Wi-Fi 기반 위치입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마이크입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECORD_AUDIO 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화 기능</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>통화 · 문자가 가능한 통신 모듈입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화 · SMS 권한을 선언하면 자동으로 필수가 되어 Wi-Fi 전용 태블릿이 빠질 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 모듈입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 상태 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 모듈입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저전력 블루투스 (BLE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth Low Energy 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC 모듈입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가속도 센서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가속도 센서입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자이로 센서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자이로스코프입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>걸음 수 센서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>걸음 수 센서입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지문 센서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지문 센서입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB 호스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에 USB 장치를 연결해 제어하는 기능입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스트 전용 APK 라는 표시입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android Studio 의 Run 으로 만든 APK 에 붙습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adb install -t 로만 설치할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>testOnly 앱은 Google Play 에 올릴 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 데이터를 Google 클라우드 백업 · 기기 간 이전으로 복사할 수 있게 하는 설정입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지정하지 않으면 기본값은 true 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 12 부터는 dataExtractionRules 로 클라우드 백업 · 기기 이전 대상을 따로 고를 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adb backup 은 Android 12 부터 debuggable 앱에서만 동작합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그인 토큰 · 암호화 키가 백업되어 다른 기기에 복원되면 오류나 보안 문제가 생길 수 있습니다. 민감한 파일은 백업 규칙에서 빼세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>HTTP sin cifrar</translation>
    </message>
    <message>
        <source>암호화하지 않은 http:// 통신을 허용하는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk 28 (Android 9) 이상은 기본으로 차단됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>networkSecurityConfig 가 있으면 그 파일의 도메인별 설정이 우선합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개발 서버 때문에 열어 둔 설정이 운영 빌드에 남지 않았는지 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>평문 통신은 같은 네트워크의 공격자가 내용을 보거나 바꿀 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 10 에서 범위 지정 저장소(scoped storage) 적용을 미루는 설정입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk 29 앱이 Android 10 기기에서만 예전 저장소 방식을 쓰게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk 30 이상이면 Android 11 이상 기기에서 무시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 때 네이티브 라이브러리(.so)를 APK 밖으로 풀어 둘지 정하는 설정입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false 이면 .so 를 압축하지 않고 APK 안에 두고 바로 읽어 설치 공간이 줄어듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대신 APK 파일 크기는 커질 수 있습니다 (Play 는 다운로드 시 따로 압축합니다).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false 일 때 .so 는 zip 안에서 페이지 경계(16KB)에 정렬되어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>딥링크 스킴</source>
        <translation>Esquemas de enlaces profundos</translation>
    </message>
    <message>
        <source>다른 앱 · 웹에서 이 앱을 열 수 있는 URL 스킴 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https 는 App Links (웹사이트 소유 확인) 로 이 앱을 바로 열 때 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kakao&lt;앱 키&gt; · naver… 같은 스킴은 소셜 로그인 SDK 가 로그인 결과를 앱으로 돌려받을 때 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>직접 만든 스킴(myapp://)은 다른 앱이 같은 스킴을 등록할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>커스텀 스킴으로 인증 코드 · 토큰을 받으면 가로챌 수 있으니, 받은 값은 앱에서 검증하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>Componentes exportados</translation>
    </message>
    <message>
        <source>다른 앱이 직접 실행 · 호출할 수 있는 액티비티 · 서비스 · 리시버 · 프로바이더입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exported=true 이거나 intent-filter 가 있는 컴포넌트가 해당합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 12 (targetSdk 31) 부터 intent-filter 가 있으면 exported 를 반드시 명시해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한(android:permission)이 걸려 있으면 그 권한을 가진 앱만 부를 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리(카카오 · 네이버 로그인, Firebase 등)가 추가한 컴포넌트도 섞여 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 없이 공개된 컴포넌트는 다른 앱이 보낸 인텐트 값을 검증해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Java · Kotlin 코드를 Android 실행 형식으로 바꾼 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보통 앱 크기에서 큰 비중을 차지합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R8 축소 · 난독화를 켜면 쓰지 않는 코드가 빠져 줄어듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리소스</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>이미지 · 레이아웃 · 문자열 같은 앱 리소스입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shrinkResources 를 켜면 쓰지 않는 리소스가 빠집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>큰 PNG 는 WebP 로 바꾸면 크기가 줄어듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 는 기기 화면 밀도 · 언어에 맞는 리소스만 내려보냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>에셋</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>앱이 원본 그대로 읽는 파일입니다 (글꼴 · JSON · 웹 파일 등).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리소스와 달리 축소 · 기기별 분할 대상이 아닙니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>위 분류에 들지 않는 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리가 넣은 속성 파일 · 라이선스 파일 등이 포함됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매니페스트</source>
        <translation>Manifiesto</translation>
    </message>
    <message>
        <source>패키지 이름 · 권한 · 화면 · 서비스 선언이 담긴 앱 설명 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>바이너리 XML 로 저장되어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAR 서명 파일과 라이브러리 버전 정보입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.SF · *.RSA · MANIFEST.MF 는 v1(JAR) 서명입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.version 파일은 AndroidX · Kotlin 라이브러리 버전 기록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kotlin 메타데이터</source>
        <translation>Metadatos de Kotlin</translation>
    </message>
    <message>
        <source>Kotlin 리플렉션 · 표준 라이브러리가 쓰는 메타데이터 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리플렉션을 쓰지 않으면 packaging 설정으로 뺄 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 메타데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 에만 있는 부가 파일입니다 (난독화 매핑 · 네이티브 디버그 심볼 등).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 이 크래시 스택을 풀 때 쓰며, 사용자 기기에는 내려가지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실행 중에 사용자에게 허용을 받아야 하는 위험 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되는 일반 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라로 사진 · 동영상을 찍거나 QR 코드를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마이크로 소리를 녹음할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 보관함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 보관함의 사진 · 동영상을 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 14 부터 PHPickerViewController 로 고르게 하면 이 권한 없이 사진을 받을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 저장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 보관함에 사진 · 동영상을 저장할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장만 할 때는 전체 접근 대신 이 키로 추가 권한만 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미디어 보관함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Music · 기기의 미디어 보관함에 접근할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>음성 인식</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>음성을 Apple 서버로 보내 글자로 바꿀 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마이크로 녹음하려면 NSMicrophoneUsageDescription 도 함께 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face ID 로 인증할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch ID 기기에서는 문구가 없어도 동작하지만, Face ID 기기에서는 없으면 인증이 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>동작 및 피트니스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>걸음 수 · 이동 같은 동작 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 데이터 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 앱의 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HealthKit entitlement 도 함께 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 데이터 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 앱에 데이터를 기록할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SensorKit 으로 연구용 센서 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 이 승인한 연구 앱에만 SensorKit entitlement 가 주어집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 (사용 중)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 쓰는 동안 위치를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 14 부터 사용자가 정확한 위치 대신 대략적인 위치만 허용할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 (항상)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 쓰지 않을 때도 위치를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NSLocationWhenInUseUsageDescription 도 함께 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드 위치를 쓰려면 UIBackgroundModes 의 location 도 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드 위치가 꼭 필요한 이유가 드러나지 않으면 App Review 에서 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 (항상 · 구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 10 이하에서 항상 위치를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 11 부터는 NSLocationAlwaysAndWhenInUseUsageDescription 을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아주 오래된 iOS 에서 위치를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금 iOS 에서는 쓰이지 않아 지워도 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>연락처를 읽거나 바꿀 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 18 부터 사용자가 일부 연락처만 허용할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 16 이하에서 캘린더에 접근할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 17 부터는 NSCalendarsFullAccessUsageDescription 또는 NSCalendarsWriteOnlyAccessUsageDescription 을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 (전체 접근)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 일정을 읽고 쓸 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 (추가만)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더에 일정을 추가만 할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미리 알림 (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 16 이하에서 미리 알림에 접근할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 17 부터는 NSRemindersFullAccessUsageDescription 을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미리 알림 (전체 접근)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미리 알림을 읽고 쓸 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 기기를 찾고 연결할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 13 부터 필요하며, 백그라운드에서 쓰려면 UIBackgroundModes 도 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 12 이하에서 블루투스를 쓸 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추적 허용 (ATT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Tracking Transparency 로 다른 회사 앱 · 웹사이트에 걸친 추적을 허용받을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>허용을 받아야 광고 식별자(IDFA)를 읽을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보에서도 추적 여부를 맞게 선언해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로컬 네트워크</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 네트워크의 기기(프린터 · TV · 개발 서버)를 찾고 연결할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonjour 로 찾는 서비스는 NSBonjourServices 에도 적어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC 태그를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC 태그 읽기 entitlement 도 함께 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeKit 으로 집의 액세서리 데이터에 접근할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siri 로 앱에 요청을 보낼 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>근처 상호작용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UWB 로 근처 기기와의 거리 · 방향을 잴 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>집중 모드 상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자의 집중 모드 상태를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 ID 와 번들 ID 를 합친 앱 식별자입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일의 App ID 와 맞아야 설치됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 ID</source>
        <translation>ID de equipo</translation>
    </message>
    <message>
        <source>앱을 서명한 Apple 개발자 팀의 식별자입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버거가 앱에 붙을 수 있게 허용합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development 서명에서는 true, 배포 서명에서는 false 가 정상입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 빌드에 true 가 있으면 App Store 업로드가 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>푸시 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>푸시 알림(APNs)을 받을 수 있게 하고 서버 환경을 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>development 는 sandbox, production 은 운영 APNs 서버를 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키체인 공유</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 팀의 앱 · 확장끼리 키체인 항목을 함께 쓰는 그룹입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹 이름 앞에는 팀 ID 가 붙습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그인 정보를 앱과 확장이 함께 쓸 때 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 팀의 앱 · 확장끼리 파일 · UserDefaults 를 함께 쓰는 공유 컨테이너입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위젯 · 공유 확장이 앱과 데이터를 주고받을 때 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>웹사이트와 앱을 연결합니다 (유니버설 링크 · 암호 자동 완성 · App Clip).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>applinks: 유니버설 링크 — https 링크를 앱에서 바로 엽니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>webcredentials: 저장된 웹 암호를 앱 로그인에 자동 완성합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>웹사이트의 /.well-known/apple-app-site-association 파일에 앱이 등록되어 있어야 동작합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple ID 로 로그인(Sign in with Apple)을 쓸 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 소셜 로그인을 제공하는 앱은 App Review 지침상 비슷한 개인정보 보호 로그인을 함께 제공해야 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCloud 컨테이너</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloudKit 으로 데이터를 저장하는 iCloud 컨테이너 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCloud 서비스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 쓰는 iCloud 서비스(CloudKit · iCloud Documents)입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCloud Drive 컨테이너</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCloud Drive 에 문서를 저장하는 컨테이너 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCloud 키-값 저장소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설정 같은 작은 값을 기기 사이에 동기화하는 iCloud 키-값 저장소입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Pay 로 실물 상품 · 서비스 결제를 받는 가맹점 ID 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디지털 상품 판매에 쓰는 인앱 구매(StoreKit)와는 다른 기능입니다. 인앱 구매는 entitlement 가 필요 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 앱의 데이터를 읽고 쓸 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NSHealthShareUsageDescription · NSHealthUpdateUsageDescription 문구도 함께 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Review 는 건강 데이터를 광고 · 데이터 판매에 쓰지 않는지 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HealthKit 추가 접근</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>임상 기록 같은 추가 건강 데이터에 접근할 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeKit 액세서리를 제어할 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 정보 접근</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 Wi-Fi 의 이름(SSID)을 읽을 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 13 부터는 위치 권한도 함께 받아야 값을 읽을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC 태그 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core NFC 로 읽을 수 있는 태그 형식(NDEF · TAG)입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.plist 의 NFCReaderUsageDescription 문구도 함께 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siri · 단축어로 앱 기능을 부를 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>긴급 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>집중 모드 중에도 바로 표시되는 긴급 알림을 보낼 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 설정에서 앱마다 긴급 알림을 끌 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>커뮤니케이션 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메시지 · 통화 알림에 보낸 사람의 사진을 표시할 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Attest 로 요청이 정품 앱에서 왔는지 서버가 확인할 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 베타 리포트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 배포용 서명에 붙는 항목입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 배포 프로파일로 서명하면 자동으로 들어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Clip 연결</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱과 함께 배포되는 App Clip 의 식별자입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VPN · 콘텐츠 필터 · DNS 프록시 같은 네트워크 확장을 만들 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 직접 VPN 연결을 설정할 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데이터 보호</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 파일의 기본 암호화 수준입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NSFileProtectionComplete 이면 기기가 잠긴 동안 파일을 읽을 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Center 리더보드 · 업적을 쓸 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet 에 패스(탑승권 · 쿠폰 · 티켓)를 추가할 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeatherKit 으로 날씨 데이터를 받을 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린 타임 API 로 자녀 보호 기능을 만들 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포하려면 Apple 에 따로 신청해 승인받아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메모리 한도 증가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지원하는 기기에서 앱이 더 많은 메모리를 쓸 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>암호 자동 완성 제공</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 앱의 로그인 화면에 저장된 암호를 채워 주는 암호 관리자 역할을 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 메모</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처의 메모 항목까지 읽을 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 에 따로 신청해 승인받아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>무전기 방식 음성 통신(Push to Talk) 기능을 쓸 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오디오 · AirPlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 소리를 재생 · 녹음합니다 (음악 · 팟캐스트 · 통화).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 업데이트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 계속 위치를 받습니다 (내비게이션 · 운동 기록).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인터넷 전화 앱이 백그라운드에서 통화를 받습니다. 지금은 PushKit · CallKit 과 함께 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드 가져오기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템이 정한 시점에 앱을 잠깐 깨워 새 데이터를 받게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원격 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>푸시 알림(content-available)을 받아 백그라운드에서 데이터를 준비합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드 처리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BGProcessingTask 로 충전 중 등 여유 있을 때 긴 작업을 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 LE 연결</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드에서 블루투스 LE 기기와 통신합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 LE 액세서리 역할</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드에서 이 기기가 블루투스 LE 신호를 내보냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 액세서리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MFi 외부 액세서리와 백그라운드에서 통신합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드에서 근처 기기와의 거리 측정을 이어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드에서 무전기 방식 음성 통신을 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newsstand (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 Newsstand 잡지 앱용이며 지금은 쓰이지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>이메일 주소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>실제 주소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 연락처 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>피트니스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>결제 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신용 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 금융 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>민감한 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이메일 또는 문자 메시지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 또는 동영상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오디오 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>게임 플레이 콘텐츠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고객 지원</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 사용자 콘텐츠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>방문 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검색 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>구입 내역</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제품 상호작용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 사용 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>충돌 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>성능 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 진단 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>환경 스캔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>손</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>머리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 데이터 유형</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일 타임스탬프</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템 부팅 시간</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디스크 공간</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>활성 키보드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>홈 화면 아이콘 아래에 보이는 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CFBundleDisplayName 이 없으면 CFBundleName 을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 앱 이름은 App Store Connect 에서 따로 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InfoPlist.strings 로 언어마다 다르게 보일 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 구분하는 고유 식별자입니다 (예: com.company.app).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 PRODUCT_BUNDLE_IDENTIFIER 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에 등록한 앱의 번들 ID 와 같아야 업로드됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출시한 뒤에는 바꿀 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 보이는 마케팅 버전입니다 (예: 1.2.0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 MARKETING_VERSION 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 에 새 버전을 낼 때마다 이전 버전보다 커야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 버전 안에서 빌드를 구분하는 번호입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 CURRENT_PROJECT_VERSION 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 버전으로 App Store Connect 에 다시 올리려면 빌드 번호를 올려야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱을 설치할 수 있는 가장 낮은 iOS 버전입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 iOS Deployment Target 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이보다 낮은 iOS 기기는 App Store 에서 앱을 받을 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 지원하는 기기 종류입니다 (1 = iPhone, 2 = iPad).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 TARGETED_DEVICE_FAMILY 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone 전용 앱도 iPad 에서 호환 모드로 실행될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출시 후 지원 기기를 빼는 업데이트는 App Store Connect 에서 막힐 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실행 파일에 들어 있는 CPU 아키텍처입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 기기용 앱은 arm64 가 정상입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시뮬레이터용 x86_64 조각이 섞여 있으면 App Store 업로드가 거절됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱을 빌드한 Xcode 버전과 iOS SDK 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.plist 의 DTXcode · DTSDKName 값에서 읽습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 는 정해진 날짜부터 최신 Xcode · SDK 로 만든 빌드만 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들 안에 함께 들어간 동적 프레임워크 · dylib 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정적 라이브러리는 실행 파일에 합쳐져 여기에 보이지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>많을수록 앱 시작이 느려지고 크기가 커집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위젯 · 알림 서비스 · 공유 확장처럼 앱과 함께 배포되는 확장입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확장마다 번들 ID 와 프로비저닝 프로파일이 따로 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확장의 번들 ID 는 앱의 번들 ID 로 시작해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들과 안의 모든 코드가 서명 이후 바뀌지 않았는지 확인한 결과입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 뒤에 파일을 고치거나 추가하면 검증이 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>안에 든 프레임워크 · 확장도 각각 서명되어 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「확인 불가」는 검증에 실패했다는 뜻이 아닙니다. codesign 은 macOS 에만 있어 Mac 이 아닌 컴퓨터에서는 확인할 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 검증에 실패한 앱은 기기에 설치되지 않고 App Store 업로드도 거절됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 서명한 인증서 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Development 는 개발용, Apple Distribution (또는 iPhone Distribution) 은 배포용 인증서입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키체인에 인증서와 개인 키가 함께 있어야 이 ID 로 서명할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 개발자 계정(팀)을 나타내는 10자리 식별자입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트의 Membership 에서 확인할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서 · 프로파일 · App ID 가 모두 같은 팀이어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드 주입 · 메모리 변조를 막는 런타임 보호 옵션입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS 앱의 공증(notarization)에 필요한 옵션입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 앱은 시스템이 보호하므로 꺼져 있어도 괜찮습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명된 실행 파일의 코드 디렉터리 해시입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명된 코드가 조금이라도 바뀌면 값이 달라집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>두 빌드가 같은지 비교할 때 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>어떤 인증서로 서명한 앱을 어떤 기기에 설치할 수 있는지 Apple 이 허가한 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들 안의 embedded.mobileprovision 에 들어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 · App ID · 인증서 · entitlements 와, Development · Ad Hoc 이면 기기 목록을 담습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트나 Xcode 자동 서명이 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일마다 붙는 고유 번호입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 이름의 프로파일을 다시 만들면 UUID 가 바뀝니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac 에 설치된 프로파일 파일을 이 UUID 로 찾을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로파일로 할 수 있는 배포 방식입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development: 등록된 기기에서 개발 · 디버깅용.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad Hoc: 등록된 기기(UDID)에 직접 배포 · OTA 설치용.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enterprise (In-House): 기업 계정에서 사내 기기 전체에 배포용.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store: App Store Connect · TestFlight 업로드용 (기기에 직접 설치 불가).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 방식과 프로파일 종류가 맞지 않으면 내보내기 · 설치 · 업로드가 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 더 이상 유효하지 않게 되는 날짜입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료되면 이 프로파일로 서명한 Development · Ad Hoc · Enterprise 앱이 기기에서 실행되지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 전에 프로파일을 다시 만들어 새로 서명해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 로 배포된 앱은 프로파일 만료와 상관없이 계속 실행됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로파일로 설치할 수 있게 등록된 기기 수입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development · Ad Hoc 프로파일은 여기에 등록된 기기(UDID)에만 설치됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 기기를 추가하면 프로파일을 다시 만들고 앱을 다시 서명해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enterprise · App Store 프로파일에는 기기 목록이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일이 허가한 앱 식별자입니다 (팀 ID.번들 ID).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱의 번들 ID 가 이 App ID 에 맞아야 설치됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>와일드카드(*) App ID 는 여러 앱에 쓸 수 있지만 푸시 같은 기능은 쓸 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버거(Xcode)가 앱 프로세스에 붙을 수 있게 허용하는 entitlement 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development 프로파일로 서명하면 자동으로 true 가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포용 빌드에 true 가 들어가면 App Store 업로드가 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>푸시 알림(APNs)이 어느 서버 환경을 쓰는지 나타냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>development 는 APNs sandbox 서버, production 은 운영 서버를 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 프로파일로 서명하면 production 이 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포용 빌드가 development 이면 실제 사용자 기기에 푸시 알림이 가지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 쓰도록 허가받은 시스템 기능 목록입니다 (푸시 · App Group · Associated Domains 등).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드 서명에 들어 있으며, 프로비저닝 프로파일이 허가한 항목만 쓸 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 Signing &amp; Capabilities 에서 켠 기능이 들어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entitlements 카드에서 항목마다 설명을 볼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 수집하는 데이터 · 추적 여부 · 필수 사유 API 사용 이유를 선언한 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들 최상위의 PrivacyInfo.xcprivacy 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 는 앱과 SDK 의 매니페스트를 모아 개인정보 보고서를 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들 최상위에 PrivacyInfo.xcprivacy 가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserDefaults · 파일 타임스탬프 같은 필수 사유 API 를 쓰면 사용 이유를 선언해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프레임워크 안에만 매니페스트가 있는 경우도 이 경고가 뜰 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수 사유 API 를 쓰는데 선언이 없으면 App Store 제출 시 거절 메일을 받을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>런처(홈 화면)에 보이는 앱 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매니페스트 application 의 android:label 에서 읽습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strings.xml 로 언어마다 다르게 보일 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어의 앱 이름은 Play Console 에서 따로 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>Nombre de paquete</translation>
    </message>
    <message>
        <source>build.gradle 의 applicationId 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 한 번 올린 뒤에는 바꿀 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 패키지 이름의 앱은 같은 서명 키로만 업데이트됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 보이는 버전 문자열입니다 (예: 1.2.0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build.gradle 의 versionName 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 · 업데이트 판단에는 쓰이지 않고 화면 표시용입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 순서를 판단하는 정수 버전입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 올릴 때마다 이전 빌드보다 커야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에 설치된 것보다 작은 versionCode 는 설치(다운그레이드)되지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최댓값은 2100000000 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱을 설치할 수 있는 가장 낮은 Android API 레벨입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build.gradle 의 minSdk 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이보다 낮은 Android 기기는 Google Play 에서 설치 대상에서 빠집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리가 요구하는 minSdk 보다 낮으면 빌드가 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 어느 Android 버전의 동작 방식에 맞춰 만들어졌는지 나타냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>높을수록 새 Android 버전의 보안 · 개인정보 제한이 앱에 적용됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 신규 앱 · 업데이트에 최근 API 레벨 이상의 targetSdk 를 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 컴파일할 때 쓴 Android SDK 버전입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드에만 쓰이며 어느 기기에 설치되는지와는 관계없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 라이브러리는 더 높은 compileSdk 를 요구하기도 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브 라이브러리(.so)가 들어 있는 CPU 종류입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>armeabi-v7a: 오래된 32비트 ARM 기기.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x86 · x86_64: 에뮬레이터 · 일부 크롬북.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없으면 Java · Kotlin 코드만 있는 앱이라 모든 기기에서 실행됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 네이티브 코드가 있는 앱에 64비트(arm64-v8a) 라이브러리를 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Java · Kotlin 코드를 Android 실행 형식으로 바꾼 파일 수입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메서드가 65,536개를 넘으면 classes2.dex … 로 나뉩니다 (멀티덱스).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R8 축소를 켜면 쓰지 않는 코드가 빠져 줄어듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리소스에 번역이 들어 있는 언어 수입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AndroidX · Google Play 서비스 같은 라이브러리의 번역까지 합쳐져 실제보다 많게 나올 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build.gradle 의 localeFilters (resourceConfigurations) 로 필요한 언어만 남길 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>홈 화면 아이콘을 눌렀을 때 처음 열리는 화면입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intent-filter 에 MAIN 액션과 LAUNCHER 카테고리가 있는 액티비티입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없으면 홈 화면에 아이콘이 생기지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 서명이 올바르고 서명 이후 파일이 바뀌지 않았는지 확인한 결과입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 스킴마다 서명과 파일 무결성을 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명한 뒤에 zipalign 을 하거나 파일을 고치면 검증이 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 검증에 실패한 APK 는 기기에 설치되지 않고 Google Play 에 올릴 수도 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 에 들어 있는 서명 방식입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v1 (JAR 서명): Android 7.0 미만 기기에서 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v2: Android 7.0+ · 파일 전체를 서명해 더 빠르고 안전합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v3: Android 9+ · 서명 키 교체(키 순환) 정보를 담습니다. v3.1 은 Android 13+ 에서 교체된 키를 쓰게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v4: Android 11+ · 증분 설치(adb install --incremental)용 .idsig 파일로 따로 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minSdk 가 24 미만인데 v1 서명이 없으면 오래된 기기에 설치되지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB (또는 APK v1) 에 들어 있는 JAR 방식 서명 상태입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 는 JAR 방식으로만 서명되며, Google Play 가 받은 뒤 기기용 APK 를 다시 서명합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>META-INF 의 *.SF · *.RSA (또는 *.EC) · MANIFEST.MF 로 이루어집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명되지 않았거나 서명이 손상된 AAB 는 Play Console 에 업로드할 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JDK 의 jarsigner 로 JAR 서명을 다시 확인한 결과입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 이후 파일이 바뀌지 않았는지 한 번 더 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서의 소유자 정보입니다 (CN=이름, O=조직 …).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키스토어를 만들 때 입력한 이름 · 조직 · 국가가 들어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CN=Android Debug 이면 Android Studio 가 만든 디버그 키입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명에 쓴 키가 디버그 키인지, 알고리즘과 길이는 무엇인지 나타냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 키는 Android Studio 가 PC 마다 자동으로 만든 키입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSA 2048비트 이상이 일반적입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 키로 서명한 앱은 Google Play 에 올릴 수 없습니다. 릴리스 키스토어로 다시 서명하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서의 유효 기간 끝 날짜입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 는 설치할 때 인증서 만료일을 확인하지 않지만, 같은 키로 계속 업데이트해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 업로드 키 · 앱 서명 키가 2033년 10월 22일 이후까지 유효해야 한다고 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키스토어를 만들 때 유효 기간을 25년 이상으로 두는 것이 일반적입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버거 연결과 run-as 로 앱 내부 데이터 접근을 허용하는 설정입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debug 빌드 타입은 자동으로 켜집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>릴리스 빌드에는 없어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debuggable 앱은 Google Play 에 올릴 수 없고, 기기에서 앱 데이터가 쉽게 드러납니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>testOnly 앱은 Google Play 에 올릴 수 없습니다. Build › Generate Signed Bundle/APK 로 다시 만드세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R8 · ProGuard 로 바꾼 클래스 · 메서드 이름을 원래 이름으로 되돌리는 매핑 파일이 AAB 에 들어 있는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>들어 있으면 Play Console 이 크래시 · ANR 스택을 원래 이름으로 보여 줍니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없으면 Play Console › App Bundle 탐색기에서 mapping.txt 를 직접 올릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>난독화를 쓰지 않는 앱이면 없어도 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브(.so) 크래시 스택을 함수 이름으로 풀기 위한 심볼 파일이 들어 있는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build.gradle 의 ndk.debugSymbolLevel (SYMBOL_TABLE · FULL) 을 설정하면 AAB 에 들어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>들어 있으면 Play Console 이 네이티브 크래시 스택을 함수 이름으로 보여 줍니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브 코드가 없는 앱이면 없어도 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 에 들어 있는 이름은 홈 화면 아이콘 아래에 보이는 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 에 보이는 앱 이름은 App Store Connect 에서 따로 정하며 30자까지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서 · 프로파일에 들어 있는 팀(개발자 계정) 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 제품 페이지에 개발자 이름으로 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인 계정은 본인 이름, 조직 계정은 등록한 법인 이름이 보입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 IPA 파일의 크기입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 는 앱 시닝(App Thinning)으로 기기에 맞는 리소스 · 아키텍처만 내려보내 실제 다운로드는 더 작습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제품 페이지의 크기는 기기마다 다르게 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect › TestFlight 빌드의 &apos;App Store 파일 크기&apos; 에서 기기별 크기를 볼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 를 풀었을 때 앱 번들(.app) 전체 크기입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 시닝 때문에 기기에서 실제로 차지하는 공간은 이보다 작을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 실행 중에 만드는 데이터 · 캐시는 들어가지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱의 분류입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 의 카테고리는 App Store Connect 의 앱 정보에서 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 App Category 설정이 이 값이 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 제품 페이지 &apos;호환성&apos; 에 표시될 기기 · 최소 OS 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UIDeviceFamily 와 MinimumOSVersion 으로 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Silicon Mac · Vision Pro 에서 iPad 앱을 쓸 수 있는지는 App Store Connect 에서 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들에 들어 있는 현지화 언어 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 &apos;언어&apos; 는 앱 번들의 .lproj 폴더를 기준으로 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base.lproj 는 언어가 아니라 기본 리소스라 목록에서 뺍니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서드파티 SDK 의 번역 폴더가 섞여 실제보다 많게 표시될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.plist 에 적힌 저작권 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 저작권은 App Store Connect 의 &apos;저작권&apos; 항목에서 따로 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱을 설치하려면 기기에 반드시 있어야 하는 기능입니다 (예: arm64, nfc, arkit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>해당 기능이 없는 기기는 App Store 에서 앱을 받을 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대부분의 앱은 arm64 정도만 있으면 충분합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 출시한 앱의 업데이트에서 항목을 추가하면 기존 사용자 기기가 업데이트 대상에서 빠질 수 있어 App Store Connect 에서 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프라이버시 매니페스트에서 앱이 사용자를 &apos;추적&apos; 한다고 선언했는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예이면 App Tracking Transparency 허용을 받은 뒤에만 추적해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보 &apos;추적&apos; 답변과 맞아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추적에 쓰는 인터넷 도메인 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 추적을 허용하지 않으면 iOS 가 이 도메인으로 가는 연결을 막습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추적에 쓰지 않는 도메인은 넣지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱과 포함된 SDK 의 프라이버시 매니페스트에 선언된 수집 데이터 유형입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 &apos;앱 개인정보 보호&apos; 는 App Store Connect 에서 답한 내용으로 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK 가 수집하는 데이터도 App Store Connect 에 함께 신고해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용 이유를 반드시 선언해야 하는 API(Required Reason API) 사용 선언입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserDefaults · 파일 타임스탬프 · 시스템 부팅 시간 · 디스크 공간 · 활성 키보드 API 가 해당합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 이 정한 사유 코드 중 실제 사용 목적에 맞는 것을 골라야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>해당 API 를 쓰는데 사유 선언이 없으면 App Store 제출 시 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Tracking Transparency 로 &apos;앱이 다른 회사의 앱 및 웹사이트에 걸친 활동을 추적하도록 허용&apos; 을 묻는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 허용하지 않으면 광고 식별자(IDFA)가 0 으로 채워집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보에서 추적 여부를 맞게 답해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK · AAB 에 들어 있는 이름은 런처(홈 화면)에 보이는 앱 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어에 보이는 앱 이름은 Play Console 의 기본 스토어 등록정보에서 따로 정하며 30자까지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서에 들어 있는 소유자(조직 · 이름) 정보입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어의 개발자 이름은 Play Console 의 개발자 계정 설정에서 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서의 이름은 사용자에게 보이지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 파일의 크기 또는 기기별 예상 다운로드 크기입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 는 파일 크기가 거의 그대로 다운로드 크기입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 는 Google Play 가 기기에 맞는 분할 APK 만 내려보내 파일 크기보다 작습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › App Bundle 탐색기에서 기기별 다운로드 크기를 볼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어 앱 정보에 &apos;필요한 Android 버전&apos; 으로 표시되는 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minSdk 의 API 레벨을 Android 버전 이름으로 바꾼 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이보다 낮은 기기에서는 Play 스토어에 앱이 보이지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매니페스트에 선언된 권한 수입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어 앱 정보의 &apos;앱 권한&apos; 에 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리가 선언한 권한도 병합되어 함께 들어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 결제 라이브러리 권한이 있는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play Billing 라이브러리를 넣으면 자동으로 추가됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어에 &apos;인앱 구매 포함&apos; 으로 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 ID(GAID) 를 읽는 권한이 있는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk 33 이상에서 광고 ID 를 읽으려면 이 권한이 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 · 분석 SDK (AdMob · Firebase Analytics 등) 가 자동으로 추가하기도 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리소스에 번역이 들어 있는 언어 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어의 번역된 스토어 등록정보 언어와는 따로입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리의 번역까지 합쳐져 실제보다 많게 보일 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수 기기 기능 · ABI · 화면 설정으로 정해지는 설치 대상 기기입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 기기 카탈로그에서 설치할 수 있는 기기 목록을 볼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uses-feature 를 required=false 로 두면 더 많은 기기에 설치됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>포그라운드 서비스 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>특정 종류(%1)의 포그라운드 서비스를 실행하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 14 (targetSdk 34) 부터 포그라운드 서비스마다 종류를 선언하고 종류별 권한을 받아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 시 자동으로 허용되지만, 종류에 따라 위치 · 카메라 같은 실행 중 권한도 함께 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 포그라운드 서비스 사용 목적을 Play Console 에서 신고하도록 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 내부 리시버 보호 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AndroidX Core 라이브러리가 자동으로 추가하는 앱 전용 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드로 등록한 브로드캐스트 리시버를 다른 앱이 부르지 못하게 막는 데 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 보이지 않고 신경 쓸 필요가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>런처 아이콘 배지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제조사 런처(홈 화면)의 앱 아이콘에 읽지 않은 개수 숫자를 표시하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShortcutBadger 같은 배지 라이브러리가 제조사별 권한을 한꺼번에 추가합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 시 자동으로 허용되며 사용자에게 묻지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 8.0 부터는 알림 채널의 기본 배지(점)로 대신할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 정책상 사용 목적 신고가 필요할 수 있는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>핵심 기능에 꼭 필요한 경우가 아니면 빼는 것이 좋습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신고 없이 올리거나 목적이 정책에 맞지 않으면 업데이트가 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인정보 · 기기 기능에 접근하는 위험 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 6.0 이상에서는 앱이 실행 중에 사용자에게 허용을 받아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 거부해도 앱이 동작하도록 만들어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인정보 위험이 낮은 일반 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되고 사용자에게 묻지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리가 선언한 권한이 병합되어 들어왔을 수도 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이나 포함된 라이브러리가 직접 정의한 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보통 앱 사이 통신 · SDK 내부 기능을 보호하는 데 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보호 수준은 이 권한을 정의한 쪽(&lt;permission&gt; 선언)이 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 이름의 앞부분(패키지)을 보면 어느 라이브러리가 추가했는지 짐작할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 사용하는 기기 하드웨어 · 소프트웨어 기능입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수 기능이라 이 기능이 없는 기기는 Google Play 에서 설치 대상에서 빠집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택 기능이라 없는 기기에도 설치됩니다. 앱이 기능 유무를 확인하고 동작해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「(자동)」 은 매니페스트에 직접 선언하지 않았지만 권한 · 설정 때문에 자동으로 필수가 되었다는 뜻입니다 · 이유: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수로 두지 않으려면 &lt;uses-feature android:name=&quot;%1&quot; android:required=&quot;false&quot; /&gt; 를 선언하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>화면 하나를 나타내는 컴포넌트입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 이 화면을 직접 열 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>딥링크 · 로그인 콜백 화면이 대표적입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 액티비티를 가리키는 별칭입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>런처 아이콘 바꾸기 · 예전 이름 호환에 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개 여부는 별칭마다 따로 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>화면 없이 백그라운드에서 동작하는 컴포넌트입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 바인드 · 시작할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템 바인드 권한(BIND_…)이 걸린 서비스는 시스템만 부를 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템 · 다른 앱이 보내는 브로드캐스트를 받는 컴포넌트입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 임의의 브로드캐스트를 보낼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한이 걸려 있으면 그 권한을 가진 쪽만 보낼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 앱과 데이터 · 파일을 주고받는 컴포넌트입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileProvider 처럼 grantUriPermissions 로 필요한 파일만 잠깐 공유하는 것이 안전합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개된 프로바이더는 읽기 · 쓰기 권한을 반드시 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM) 용입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>armeabi-v7a: 오래된 32비트 ARM 기기용입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x86: 32비트 에뮬레이터 · 일부 오래된 인텔 기기용입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x86_64: 64비트 에뮬레이터 · 일부 크롬북용입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABI 는 네이티브 코드가 동작하는 CPU 종류입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C · C++ 로 만든 네이티브 라이브러리(.so) 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 에는 모든 ABI 가 들어가지만, AAB 로 올리면 Play 가 기기에 맞는 ABI 만 내려보냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>에뮬레이터용 x86 · x86_64 는 실제 폰 사용자에게는 필요 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 앱 서명을 쓰면 사용자가 받는 앱은 Google 의 앱 서명 키로 서명되므로, Play Console › 앱 무결성의 &apos;앱 서명 키 인증서&apos; 지문도 함께 등록해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 지문</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서를 SHA-256 으로 해시한 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Links 의 assetlinks.json · Firebase · Google 로그인에 등록합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서가 같으면 항상 같은 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-1 지문</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서를 SHA-1 로 해시한 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase · Google API 콘솔의 Android OAuth 클라이언트에 등록합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MD5 지문</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서를 MD5 로 해시한 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 API 콘솔 · 일부 오래된 SDK 에서만 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보안상 약한 해시라 새로 등록할 곳에는 SHA-256 을 쓰세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 해시</source>
        <translation>Hash de clave</translation>
    </message>
    <message>
        <source>인증서 SHA-1 값을 Base64 로 바꾼 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카카오 · 페이스북 SDK 의 앱 설정에 등록합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 키 · 릴리스 키 · Play 앱 서명 키 해시를 모두 등록해야 각 빌드에서 로그인이 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>Tamaño de página de 16 KB</translation>
    </message>
    <message>
        <source>Android 15 부터 메모리 페이지가 4KB 가 아니라 16KB 인 기기가 나오며, 네이티브 라이브러리(.so)가 이에 맞게 정렬되어 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELF 정렬: .so 의 LOAD 세그먼트 정렬이 16KB 이상이어야 합니다. 4KB 로 빌드된 .so 는 16KB 기기에서 로드되지 않아 앱이 종료됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zip 정렬: 압축하지 않고 저장한 .so 는 APK 안에서 16KB 경계에 놓여야 합니다 (zipalign -P 16).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, AGP 8.5.1 이상은 zip 정렬을 맞춰 줍니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64비트(arm64-v8a · x86_64) 라이브러리만 검사합니다. 서드파티 SDK 의 .so 는 새 버전으로 올려야 해결됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 Android 15 (targetSdk 35) 이상을 대상으로 하는 신규 앱 · 업데이트에 16KB 페이지 크기 지원을 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 권한을 물을 때 이 문구가 시스템 팝업에 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>해당 기능을 쓰는데 키가 없으면 앱이 그 순간 강제 종료됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문구가 비었거나 사용 목적이 모호하면 App Review 에서 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 개인정보 · 기기 기능에 접근할 때 사용자에게 보여 줄 사용 목적 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CarPlay 화면에 앱을 표시하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오디오 · 내비게이션 · 충전 · 주차 같은 앱 종류별로 Apple 에 신청해 승인받아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 쓰도록 허가받은 시스템 기능(capability)입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 같은 항목을 허가해야 설치 · 업로드됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 계속 실행되도록 선언한 모드입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.plist 의 UIBackgroundModes 에 선언됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Review 는 선언한 백그라운드 모드를 실제로 쓰는지 확인하며, 쓰지 않는 모드가 있으면 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InspectionExplanationView</name>
    <message>
        <source>이 산출물</source>
        <translation>Este artefacto</translation>
    </message>
</context>
<context>
    <name>InspectionGroup</name>
    <message>
        <source>프로파일</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>App</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>개인정보 · 추적</source>
        <translation>Privacidad · rastreo</translation>
    </message>
    <message>
        <source>구성</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>빌드 보안 설정</source>
        <translation>Ajustes de seguridad de compilación</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>iOS %1 이상</source>
        <translation>iOS %1 o posterior</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">Idiomas: %1</translation>
    </message>
    <message>
        <source>%1 이상</source>
        <translation>%1 o posterior</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1 o posterior</translation>
    </message>
    <message>
        <source>스킴 %1</source>
        <translation>Esquema %1</translation>
    </message>
    <message>
        <source>디버그</source>
        <translation type="vanished">depuración</translation>
    </message>
    <message>
        <source>디버그 키</source>
        <translation>Clave de depuración</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Caduca %1</translation>
    </message>
    <message>
        <source>권한 요청 %1</source>
        <translation>Solicitudes de permiso: %1</translation>
    </message>
    <message>
        <source>추적 예</source>
        <translation>Rastreo: sí</translation>
    </message>
    <message>
        <source>추적 아니오</source>
        <translation>Rastreo: no</translation>
    </message>
    <message>
        <source>수집 데이터 %1종</source>
        <translation type="vanished">Tipos de datos recopilados: %1</translation>
    </message>
    <message>
        <source>권한 %1</source>
        <translation>Permisos: %1</translation>
    </message>
    <message>
        <source>외부 공개 %1</source>
        <translation>Exportados: %1</translation>
    </message>
    <message>
        <source>프레임워크 %1</source>
        <translation>Frameworks: %1</translation>
    </message>
    <message>
        <source>앱 확장 %1</source>
        <translation>Extensiones de app: %1</translation>
    </message>
    <message>
        <source>지원</source>
        <translation type="vanished">Compatible</translation>
    </message>
    <message>
        <source>16KB 지원</source>
        <translation>Compatible con 16 KB</translation>
    </message>
    <message>
        <source>16KB %1</source>
        <translation>16 KB: %1</translation>
    </message>
    <message>
        <source>앱 · 스토어</source>
        <translation>App · tienda</translation>
    </message>
    <message>
        <source>서명 · 프로파일</source>
        <translation>Firma · perfil</translation>
    </message>
    <message>
        <source>권한 · 보안</source>
        <translation>Permisos · seguridad</translation>
    </message>
    <message>
        <source>권한 · 개인정보</source>
        <translation>Permisos · privacidad</translation>
    </message>
    <message>
        <source>빌드 · 구성</source>
        <translation>Compilación · contenido</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Otros</translation>
    </message>
    <message numerus="yes">
        <source>언어 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>수집 데이터 %n종</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InspectionGroupsLayout</name>
    <message>
        <source>밑줄 친 항목 이름을 누르면 자세한 설명이 나옵니다.</source>
        <translation>Haz clic en el nombre subrayado de un elemento para ver la explicación.</translation>
    </message>
</context>
<context>
    <name>IsoDate</name>
    <message>
        <source>ISO 8601 날짜가 아닙니다: </source>
        <translation>No es una fecha ISO 8601: </translation>
    </message>
</context>
<context>
    <name>JVMHint</name>
    <message>
        <source>컴파일 target %1</source>
        <translation>Target de compilación %1</translation>
    </message>
</context>
<context>
    <name>JobBuildRunner</name>
    <message>
        <source>Archive 진행 중…</source>
        <translation>Creando archive…</translation>
    </message>
    <message>
        <source>── IPA 빌드 시작 %1 ──</source>
        <translation>── Inicio de la compilación IPA %1 ──</translation>
    </message>
    <message>
        <source>스킴: %1 · 구성: %2 · %3</source>
        <translation>Esquema: %1 · configuración: %2 · %3</translation>
    </message>
    <message>
        <source>서명: %1</source>
        <translation>Firma: %1</translation>
    </message>
    <message>
        <source>IPA 빌드 시작 · %1</source>
        <translation>Inicio de la compilación IPA · %1</translation>
    </message>
    <message>
        <source>Archive 준비 중…</source>
        <translation>Preparando el archive…</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>El nombre del artefacto no puede contener separadores de carpeta ni &apos;..&apos;: %1</translation>
    </message>
    <message>
        <source>프로젝트 폴더가 비었거나 절대 경로가 아니라 빌드 폴더를 만들 수 없습니다: %1</source>
        <translation>La carpeta del proyecto está vacía o no es una ruta absoluta; no se puede crear la carpeta de compilación: %1</translation>
    </message>
    <message>
        <source>Export 선택: %1 → %2</source>
        <translation>Exportación elegida: %1 → %2</translation>
    </message>
    <message>
        <source>이 컴퓨터에서는 iOS 빌드 도구를 쓸 수 없습니다</source>
        <translation>Las herramientas de compilación de iOS no están disponibles en este ordenador</translation>
    </message>
    <message>
        <source>Gradle 빌드 준비 중…</source>
        <translation>Preparando la compilación de Gradle…</translation>
    </message>
    <message>
        <source>── %1 빌드 시작 %2 ──</source>
        <translation>── Inicio de la compilación %1 %2 ──</translation>
    </message>
    <message>
        <source>모듈: %1 · 변형: %2 · %3</source>
        <translation>Módulo: %1 · variante: %2 · %3</translation>
    </message>
    <message>
        <source>서명: 프로젝트 signingConfigs 사용</source>
        <translation>Firma: signingConfigs del proyecto</translation>
    </message>
    <message>
        <source>%1 빌드 시작 · %2</source>
        <translation>Inicio de la compilación %1 · %2</translation>
    </message>
    <message>
        <source>Gradle 준비 중…</source>
        <translation>Preparando Gradle…</translation>
    </message>
    <message>
        <source>Android 빌드 엔진을 쓸 수 없습니다</source>
        <translation>El motor de compilación de Android no está disponible</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>── 실패 %1 ──</source>
        <translation>── Error %1 ──</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>⏹ 사용자가 빌드를 취소했습니다.</source>
        <translation>⏹ Has cancelado la compilación.</translation>
    </message>
    <message>
        <source>작업 종류와 빌드 결과가 맞지 않습니다</source>
        <translation>El tipo de trabajo no coincide con el resultado de la compilación</translation>
    </message>
    <message>
        <source>✅ %1 생성: %2</source>
        <translation>✅ %1 generado: %2</translation>
    </message>
    <message>
        <source>── 완료 %1 ──</source>
        <translation>── Completado %1 ──</translation>
    </message>
    <message>
        <source>⏹ 프로그램을 종료해 빌드를 취소했습니다.</source>
        <translation>⏹ Compilación cancelada al salir del programa.</translation>
    </message>
</context>
<context>
    <name>JobDeviceLists</name>
    <message>
        <source>기기 설치 도구를 쓸 수 없습니다</source>
        <translation>La herramienta de instalación en dispositivos no está disponible</translation>
    </message>
    <message>
        <source>기기 목록을 %1초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.</source>
        <translation type="vanished">No se ha recibido la lista de dispositivos en %1 s. Comprueba la conexión y vuelve a intentarlo.</translation>
    </message>
    <message numerus="yes">
        <source>기기 목록을 %n초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobHistoryWriter</name>
    <message>
        <source>⚠️ 이력 로그 저장 실패: %1</source>
        <translation>⚠️ Error al guardar el registro del historial: %1</translation>
    </message>
    <message>
        <source>… (로그가 %1 넘어 나머지 출력은 이력에 남기지 않았습니다)</source>
        <translation>… (el registro supera %1; el resto de la salida no se guarda en el historial)</translation>
    </message>
</context>
<context>
    <name>JobInspectionRunner</name>
    <message>
        <source>검사: %1</source>
        <translation>Comprobación: %1</translation>
    </message>
    <message>
        <source>산출물 검사가 %1초 안에 끝나지 않아 중단했습니다</source>
        <translation type="vanished">La comprobación de artefactos no ha terminado en %1 s y se ha detenido</translation>
    </message>
    <message>
        <source>산출물 검사 도구를 쓸 수 없습니다</source>
        <translation>La herramienta de comprobación de artefactos no está disponible</translation>
    </message>
    <message>
        <source>검사할 수 있는 산출물이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>No es un artefacto que se pueda comprobar (.ipa · .apk · .aab)</translation>
    </message>
    <message>
        <source>검사</source>
        <translation type="vanished">Comprobación</translation>
    </message>
    <message>
        <source>⚠️ 검사 실패: %1</source>
        <translation>⚠️ Error de comprobación: %1</translation>
    </message>
    <message numerus="yes">
        <source>산출물 검사가 %n초 안에 끝나지 않아 중단했습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobInstallRunner</name>
    <message>
        <source>설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>No es un archivo instalable (.ipa · .apk · .aab)</translation>
    </message>
    <message>
        <source>bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>bundletool.jar (descárgalo en Compilación de apps › Herramientas › Android SDK · bundletool)</translation>
    </message>
    <message>
        <source>설치: %1</source>
        <translation>Instalación: %1</translation>
    </message>
    <message>
        <source>설치</source>
        <translation type="vanished">Instalación</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. 설치 경로를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;bundletool.jar (…) 를&quot;.</extracomment>
        <translation>No se ha encontrado %1. Revisa la ruta de instalación.</translation>
    </message>
</context>
<context>
    <name>JobPostProcessing</name>
    <message>
        <source>… (로그가 길어 앞부분이 생략됐습니다 · 마지막 %1자만 남아 있습니다)</source>
        <translation>… (el registro era largo y se ha omitido el principio · solo quedan los últimos %1 caracteres)</translation>
    </message>
    <message>
        <source>⚠️ App Store 업로드 실패</source>
        <translation>⚠️ Error al subir a App Store</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 실패</source>
        <translation>⚠️ Error al subir a Play</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Play · 업로드 실패</source>
        <translation>Play · error de subida</translation>
    </message>
    <message>
        <source>Play %1 · 업로드 실패</source>
        <translation>Play %1 · error de subida</translation>
    </message>
    <message>
        <source>Play 업로드 건너뜀</source>
        <translation>Subida a Play omitida</translation>
    </message>
    <message>
        <source>Play 업로드 건너뜀 · %1</source>
        <translation>Subida a Play omitida · %1</translation>
    </message>
    <message>
        <source>검사 실패 · %1</source>
        <translation>Error de comprobación · %1</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>⚠️ 검사 결과 저장 실패: %1</source>
        <translation>⚠️ Error al guardar el resultado de la comprobación: %1</translation>
    </message>
    <message>
        <source>versionCode 불일치</source>
        <translation>versionCode no coincide</translation>
    </message>
    <message>
        <source>versionName 불일치</source>
        <translation>versionName no coincide</translation>
    </message>
    <message>
        <source>❌ %1하지 않았습니다: %2</source>
        <translation type="vanished">❌ %1 no realizada: %2</translation>
    </message>
    <message>
        <source>⚠️ %1 업로드 실패</source>
        <translation>⚠️ Error al subir a %1</translation>
    </message>
    <message>
        <source>⚠️ %1 업로드 건너뜀</source>
        <translation>⚠️ Subida a %1 omitida</translation>
    </message>
    <message>
        <source>빌드 실패</source>
        <translation>Error de compilación</translation>
    </message>
    <message>
        <source>⏹ 취소됨</source>
        <translation>⏹ Cancelado</translation>
    </message>
    <message>
        <source>설치할 산출물이 없습니다</source>
        <translation>No hay ningún artefacto que instalar</translation>
    </message>
    <message>
        <source>산출물 파일을 찾을 수 없습니다</source>
        <translation>No se encuentra el archivo del artefacto</translation>
    </message>
    <message>
        <source>(로그 없음)</source>
        <translation>(sin registro)</translation>
    </message>
    <message>
        <source>

── 요약 ──
</source>
        <translation>

── Resumen ──
</translation>
    </message>
    <message>
        <source>산출물 수집…</source>
        <translation>Recogiendo artefactos…</translation>
    </message>
    <message>
        <source>Gradle 완료 · 산출물 검색 중…</source>
        <translation>Gradle completado · buscando artefactos…</translation>
    </message>
    <message>
        <source>Play 업로드…</source>
        <translation>Subida a Play…</translation>
    </message>
    <message>
        <source>빌드 중 · %1 · JDK %2</source>
        <translation>Compilando · %1 · JDK %2</translation>
    </message>
    <message>
        <source>Archive 완료 · IPA Export 중…</source>
        <translation>Archive completado · exportando IPA…</translation>
    </message>
    <message>
        <source>App Store 업로드…</source>
        <translation>Subida a App Store…</translation>
    </message>
    <message>
        <source>Archive 진행 중…</source>
        <translation>Creando archive…</translation>
    </message>
    <message>
        <source>App Store 업로드 건너뜀 · API 키 없음</source>
        <translation>Subida a App Store omitida · sin clave de API</translation>
    </message>
    <message>
        <source>App Store 업로드 실패 · API 키 없음</source>
        <translation>Error de subida a App Store · sin clave de API</translation>
    </message>
    <message>
        <source>❌ App Store API 키가 없습니다 · 프로파일 탭 › 프로파일 다운로드에서 팀 키를 추가하세요</source>
        <translation>❌ No hay clave de API de App Store · añade una clave de equipo en pestaña Perfiles › Descargar perfiles</translation>
    </message>
    <message>
        <source>※ altool 새 엔진의 앱 조회 오류라 옛 엔진(--use-old-altool)으로 한 번 더 올립니다</source>
        <translation>※ Error de consulta de la app del nuevo motor de altool; se sube otra vez con el motor antiguo (--use-old-altool)</translation>
    </message>
    <message>
        <source>업로드: App Store 업로드 중…</source>
        <translation>Subida: subiendo a App Store…</translation>
    </message>
    <message>
        <source>업로드: Google Play 업로드 중…</source>
        <translation>Subida: subiendo a Google Play…</translation>
    </message>
    <message>
        <source>❌ 설치 실패: </source>
        <translation>❌ Error de instalación: </translation>
    </message>
    <message>
        <source>⏹ 설치를 취소했습니다.</source>
        <translation>⏹ Instalación cancelada.</translation>
    </message>
    <message>
        <source>설치 도구가 예기치 않게 중단됐습니다</source>
        <translation>La herramienta de instalación se ha detenido de forma inesperada</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 확인하세요.</source>
        <translation>No se ha encontrado el Android SDK. Revisa la ruta del SDK en Compilación de apps › Herramientas › Android SDK.</translation>
    </message>
    <message>
        <source>App Store 배포용으로 서명한 IPA 는 기기에 직접 설치할 수 없습니다 (Development · Ad Hoc · Enterprise 빌드를 쓰세요)</source>
        <translation>Un IPA firmado para distribución en App Store no se puede instalar directamente en dispositivos (usa una compilación Development · Ad Hoc · Enterprise)</translation>
    </message>
    <message>
        <source>※ 프로젝트 build.gradle 이 버전을 직접 정해 주입한 값(-Pandroid.injected.version.*)이 반영되지 않았습니다 · 파일 이름 · 사이드카는 폼 값 기준입니다</source>
        <translation>※ No se han aplicado los valores inyectados (-Pandroid.injected.version.*) porque el build.gradle del proyecto fija la versión · los nombres de archivo · archivos asociados siguen los valores del formulario</translation>
    </message>
    <message>
        <source>같은 산출물의 검사 · 설치 · 업로드가 끝나면 시작합니다</source>
        <translation>Empieza cuando termine la comprobación · instalación · subida del mismo artefacto</translation>
    </message>
    <message>
        <source>❌ 검사하지 않았습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 업로드하지 않았습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 설치하지 않았습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobQueueFormat</name>
    <message>
        <source>검사 결과가 없습니다. 「검사」로 서명 · 버전 · 권한을 확인할 수 있습니다.</source>
        <translation>No hay resultado de comprobación. «Comprobar» verifica la firma · versión · permisos.</translation>
    </message>
    <message>
        <source>빌드 후 검사가 꺼져 있습니다. 「검사」로 지금 확인할 수 있습니다.</source>
        <translation>La comprobación tras compilar está desactivada. «Comprobar» lo verifica ahora.</translation>
    </message>
    <message>
        <source>다시 검사 실패 · %1 (아래는 이전 검사 결과)</source>
        <translation>Error al volver a comprobar · %1 (abajo, el resultado anterior)</translation>
    </message>
    <message>
        <source>실행 중</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>설치 중</source>
        <translation>Instalando</translation>
    </message>
    <message>
        <source>업로드 중</source>
        <translation>Subiendo</translation>
    </message>
    <message>
        <source>검사 중</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>%1 → 진행 중</source>
        <translation>%1 → en curso</translation>
    </message>
    <message>
        <source>%1 시작</source>
        <translation>Inicio %1</translation>
    </message>
    <message>
        <source>%1 → %2 · 소요 %3</source>
        <translation>%1 → %2 · duración %3</translation>
    </message>
    <message>
        <source>끝난 작업을 목록에서 지웁니다 (설치 · 업로드 중인 작업은 남깁니다)</source>
        <translation>Quita de la lista los trabajos terminados (conserva los que se están instalando · subiendo)</translation>
    </message>
    <message>
        <source>끝난 작업을 목록에서 지웁니다</source>
        <translation>Quita de la lista los trabajos terminados</translation>
    </message>
    <message>
        <source>설치 · 업로드 중인 작업은 지우지 않습니다</source>
        <translation>No se quitan los trabajos que se están instalando · subiendo</translation>
    </message>
    <message>
        <source>끝난 작업이 없습니다</source>
        <translation>No hay trabajos terminados</translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>Lanzamiento por fases</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>App Store Connect 에 IPA 를 업로드합니다 (altool · 팀 API 키)</source>
        <translation>Sube el IPA a App Store Connect (altool · clave de API de equipo)</translation>
    </message>
    <message>
        <source>Google Play 에 AAB 를 업로드합니다</source>
        <translation>Sube el AAB a Google Play</translation>
    </message>
    <message>
        <source>Google Play %1 트랙에 AAB 를 업로드합니다</source>
        <translation>Sube el AAB al canal %1 de Google Play</translation>
    </message>
    <message>
        <source>업로드 중…</source>
        <translation>Subiendo…</translation>
    </message>
    <message>
        <source>업로드 안 함</source>
        <translation>Sin subida</translation>
    </message>
    <message>
        <source>다시 업로드</source>
        <translation>Volver a subir</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>네이티브 심볼</source>
        <translation>Símbolos nativos</translation>
    </message>
    <message>
        <source>설치 페이지</source>
        <translation>Página de instalación</translation>
    </message>
    <message>
        <source>검사 결과</source>
        <translation>Resultado de la comprobación</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>메타데이터</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <source>기기에 설치하는 중입니다</source>
        <translation>Instalando en el dispositivo</translation>
    </message>
    <message>
        <source>설치 가능 여부를 확인하는 중입니다</source>
        <translation>Comprobando si se puede instalar</translation>
    </message>
    <message>
        <source>연결된 기기에 설치합니다</source>
        <translation>Instala en un dispositivo conectado</translation>
    </message>
    <message>
        <source>기기에서 USB 디버깅 허용 창을 승인한 뒤 새로고침하세요.</source>
        <translation>Acepta en el dispositivo el aviso de depuración USB y actualiza.</translation>
    </message>
    <message>
        <source>USB 케이블을 다시 연결하거나 adb 를 다시 시작한 뒤 새로고침하세요.</source>
        <translation>Vuelve a conectar el cable USB o reinicia adb y actualiza.</translation>
    </message>
    <message>
        <source>기기를 다시 연결한 뒤 새로고침하세요.</source>
        <translation>Vuelve a conectar el dispositivo y actualiza.</translation>
    </message>
    <message>
        <source>기기 잠금을 풀고 「이 컴퓨터를 신뢰」를 허용한 뒤 새로고침하세요.</source>
        <translation>Desbloquea el dispositivo, acepta «Confiar» y actualiza.</translation>
    </message>
    <message>
        <source>기기 잠금을 풀고 USB 로 다시 연결한 뒤 새로고침하세요.</source>
        <translation>Desbloquea el dispositivo, vuelve a conectarlo por USB y actualiza.</translation>
    </message>
    <message>
        <source>USB 디버깅을 켠 기기를 연결하고 기기에서 디버깅을 허용하세요.</source>
        <translation>Conecta un dispositivo con la depuración USB activada y permite la depuración en él.</translation>
    </message>
    <message>
        <source>iOS 17 이상 기기를 USB 로 연결하고 「이 컴퓨터를 신뢰」를 허용하세요.</source>
        <translation>Conecta por USB un dispositivo con iOS 17 o posterior y acepta «Confiar».</translation>
    </message>
    <message>
        <source>AAB 는 bundletool 로 universal APK 를 만들어 디버그 키스토어로 서명한 뒤 설치합니다. 서명이 다른 앱이 이미 있으면 먼저 지워야 합니다.</source>
        <translation>Para un AAB, bundletool crea un APK universal firmado con el almacén de claves de depuración y lo instala. Si ya hay una app con otra firma, hay que eliminarla antes.</translation>
    </message>
</context>
<context>
    <name>JobQueueInspectionCard</name>
    <message>
        <source>산출물 검사</source>
        <translation>Comprobación de artefactos</translation>
    </message>
    <message>
        <source>검사 중…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>검사가 진행 중입니다</source>
        <translation>Hay una comprobación en curso</translation>
    </message>
    <message>
        <source>원본 출력 복사</source>
        <translation>Copiar salida original</translation>
    </message>
    <message>
        <source>복사할 도구 원문이 없습니다</source>
        <translation>No hay salida original de las herramientas que copiar</translation>
    </message>
    <message>
        <source>다시 검사</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>검사 실패 · %1</source>
        <translation>Error de comprobación · %1</translation>
    </message>
    <message>
        <source>원인을 고친 뒤 「다시 검사」로 확인할 수 있습니다.</source>
        <translation>Corrige la causa y verifica con «Volver a comprobar».</translation>
    </message>
    <message>
        <source>서명 · 버전 · 권한을 확인하는 중…</source>
        <translation>Comprobando firma · versión · permisos…</translation>
    </message>
    <message>
        <source>검사 시각 %1 · %2</source>
        <translation>Comprobado %1 · %2</translation>
    </message>
    <message>
        <source>산출물의 서명 · 버전 · 권한을 다시 확인하고 %1 새로 씁니다</source>
        <extracomment>%1 is the file with its particle: &quot;inspection.json 을&quot;.</extracomment>
        <translation>Vuelve a comprobar la firma · versión · permisos del artefacto y reescribe %1</translation>
    </message>
    <message>
        <source>검사 도구 원문(%1)을 복사합니다</source>
        <translation>Copia la salida original de las herramientas (%1)</translation>
    </message>
</context>
<context>
    <name>JobQueueInstallPanel</name>
    <message>
        <source>설치 가능 여부를 확인하는 중입니다</source>
        <translation>Comprobando si se puede instalar</translation>
    </message>
    <message>
        <source>설치할 기기를 선택하세요</source>
        <translation>Selecciona el dispositivo en el que instalar</translation>
    </message>
    <message>
        <source>%1 에 설치합니다</source>
        <translation>Instala en %1</translation>
    </message>
    <message>
        <source>작업이 대기열에서 사라졌습니다.</source>
        <translation>El trabajo ya no está en la cola.</translation>
    </message>
    <message>
        <source>기기에 설치</source>
        <translation>Instalar en dispositivo</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>연결된 기기 목록을 다시 읽습니다</source>
        <translation>Vuelve a leer los dispositivos conectados</translation>
    </message>
    <message>
        <source>연결된 기기가 모두 설치할 수 없는 상태입니다. %1</source>
        <translation>Ninguno de los dispositivos conectados puede instalarla. %1</translation>
    </message>
    <message>
        <source>기기 목록을 불러오는 중…</source>
        <translation>Cargando dispositivos…</translation>
    </message>
    <message>
        <source>사용 가능한 기기 없음</source>
        <translation>No hay dispositivos disponibles</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>기기를 선택하세요</source>
        <translation>Selecciona un dispositivo</translation>
    </message>
    <message>
        <source>설치 중에는 기기를 바꿀 수 없습니다</source>
        <translation>No se puede cambiar de dispositivo durante la instalación</translation>
    </message>
    <message>
        <source>설치할 기기를 고르세요</source>
        <translation>Elige el dispositivo en el que instalar</translation>
    </message>
    <message>
        <source>설치 중…</source>
        <translation>Instalando…</translation>
    </message>
    <message>
        <source>설치 완료</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>설치 실패 · 로그를 확인하세요</source>
        <translation>Error de instalación · revisa el registro</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)</source>
        <translation>Cancela la instalación en curso en el dispositivo (la subida continúa)</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Instalar</translation>
    </message>
</context>
<context>
    <name>JobQueueRowDelegate</name>
    <message>
        <source>%1 · 업로드 실패</source>
        <translation>%1 · error de subida</translation>
    </message>
</context>
<context>
    <name>JobQueueSuccessBox</name>
    <message>
        <source>빌드 성공</source>
        <translation>Compilación correcta</translation>
    </message>
    <message>
        <source>빌드 성공 · 파일 %1개</source>
        <translation type="vanished">Compilación correcta · archivos: %1</translation>
    </message>
    <message>
        <source>검사 탭에서 열기</source>
        <translation>Abrir en Comprobación</translation>
    </message>
    <message>
        <source>이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)</source>
        <translation>Abre este artefacto en la pestaña «Comprobación de artefactos» (firma · permisos · ajustes en detalle)</translation>
    </message>
    <message>
        <source>QR 이미지 · %1</source>
        <translation>Imagen QR · %1</translation>
    </message>
    <message>
        <source>OTA 설치</source>
        <translation>Instalación OTA</translation>
    </message>
    <message>
        <source>설치 링크 복사</source>
        <translation>Copiar enlace de instalación</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>진행 중인 %1 업로드를 취소합니다 (기기 설치는 계속됩니다)</source>
        <translation>Cancela la subida a %1 en curso (la instalación en el dispositivo continúa)</translation>
    </message>
    <message>
        <source>기기에 설치…</source>
        <translation>Instalar en dispositivo…</translation>
    </message>
    <message>
        <source>설치 중…</source>
        <translation>Instalando…</translation>
    </message>
    <message>
        <source>설치 완료</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>설치 실패</source>
        <translation>Error de instalación</translation>
    </message>
    <message>
        <source>설치 로그</source>
        <translation>Registro de instalación</translation>
    </message>
    <message>
        <source>마지막 설치 로그를 봅니다</source>
        <translation>Muestra el último registro de instalación</translation>
    </message>
    <message>
        <source>진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)</source>
        <translation>Cancela la instalación en curso en el dispositivo (la subida continúa)</translation>
    </message>
    <message>
        <source>산출물과 함께 남긴 파일을 모두 %1에서 선택합니다</source>
        <translation>Selecciona en %1 todos los archivos guardados con el artefacto</translation>
    </message>
    <message numerus="yes">
        <source>빌드 성공 · 파일 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobQueueView</name>
    <message>
        <source>작업 대기열</source>
        <translation>Cola de trabajos</translation>
    </message>
    <message>
        <source>끝난 작업 지우기</source>
        <translation>Quitar trabajos terminados</translation>
    </message>
    <message>
        <source>성공</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>completad</translation>
    </message>
    <message>
        <source>실행 %1</source>
        <translation>En curso %1</translation>
    </message>
    <message>
        <source>대기 %1</source>
        <translation>En espera %1</translation>
    </message>
    <message>
        <source>IPA / APK 생성을 시작하면
여기에 작업이 쌓입니다.</source>
        <translation>Los trabajos aparecen aquí
al generar un IPA / APK.</translation>
    </message>
    <message>
        <source>진행 상태</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>로그 복사</source>
        <translation>Copiar registro</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>버전 프로젝트값</source>
        <translation>Versión del proyecto</translation>
    </message>
    <message>
        <source>대기열 추가 %1</source>
        <translation>En cola %1</translation>
    </message>
    <message>
        <source>시작 %1</source>
        <translation>Inicio %1</translation>
    </message>
    <message>
        <source>종료 %1</source>
        <translation>Fin %1</translation>
    </message>
    <message>
        <source>상세 로그는 「로그 복사」로 확인할 수 있습니다. 끝난 작업의 전체 로그는 히스토리 탭에 저장됩니다.</source>
        <translation>El registro detallado se ve con «Copiar registro». El registro completo de los trabajos terminados se guarda en la pestaña Historial.</translation>
    </message>
    <message>
        <source>빌드 준비 중…</source>
        <translation>Preparando la compilación…</translation>
    </message>
    <message>
        <source>앞선 작업이 끝나면 시작됩니다.</source>
        <translation>Empieza cuando terminen los trabajos anteriores.</translation>
    </message>
    <message>
        <source>진행 기록이 없습니다.</source>
        <translation>Aún no hay progreso.</translation>
    </message>
    <message>
        <source>빌드 실패</source>
        <translation>Error de compilación</translation>
    </message>
    <message>
        <source>에러 로그 전체 복사</source>
        <translation>Copiar todo el registro de errores</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>아카이브가 없습니다 (지웠거나 옮김)</source>
        <translation>No hay archive (eliminado o movido)</translation>
    </message>
    <message>
        <source>프로파일을 바꿔 다시 서명하는 중입니다…</source>
        <translation>Volviendo a firmar con otros perfiles…</translation>
    </message>
    <message>
        <source>다시 서명 취소</source>
        <translation>Cancelar nueva firma</translation>
    </message>
    <message>
        <source>아카이브는 끝났고 서명(Export)에서 멈췄습니다. 프로파일만 다시 골라 서명하면 아카이브부터 다시 하지 않아도 됩니다.</source>
        <translation>El archive ha terminado; la firma (Export) se ha detenido. Vuelve a elegir los perfiles y firma, sin repetir el archive.</translation>
    </message>
    <message>
        <source>프로파일 골라 다시 서명…</source>
        <translation>Volver a firmar con otros perfiles…</translation>
    </message>
    <message>
        <source>아카이브 안의 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다.</source>
        <translation>Vuelve a generar el IPA con un perfil elegido por app · extensión del archive.</translation>
    </message>
</context>
<context>
    <name>JobResignRunner</name>
    <message>
        <source>아카이브가 없습니다. 지웠거나 옮겼다면 다시 빌드하세요.</source>
        <translation>No hay archive. Si lo has eliminado o movido, vuelve a compilar.</translation>
    </message>
    <message>
        <source>같은 IPA 를 만들 작업이 실행 · 대기 중입니다. 그 작업이 끝난 뒤 다시 서명하세요.</source>
        <translation>Un trabajo que genera el mismo IPA está en curso · en espera. Vuelve a firmar cuando termine.</translation>
    </message>
    <message>
        <source>다시 서명 중…</source>
        <translation>Volviendo a firmar…</translation>
    </message>
    <message>
        <source>── 다시 서명 %1 ──</source>
        <translation>── Nueva firma %1 ──</translation>
    </message>
    <message>
        <source>Export 선택: %1 → %2</source>
        <translation>Exportación elegida: %1 → %2</translation>
    </message>
    <message>
        <source>아카이브로 다시 서명 · 프로파일 %1개</source>
        <translation type="vanished">Nueva firma desde el archive · %1 perfiles</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다</source>
        <translation>No se ha podido crear una carpeta temporal</translation>
    </message>
    <message>
        <source>✅ IPA 생성 (다시 서명): %1</source>
        <translation>✅ IPA generado (nueva firma): %1</translation>
    </message>
    <message>
        <source>✅ 다시 서명 완료 · %1</source>
        <translation>✅ Nueva firma completada · %1</translation>
    </message>
    <message>
        <source>다시 서명 실패</source>
        <translation>Error al volver a firmar</translation>
    </message>
    <message>
        <source>❌ 다시 서명 실패</source>
        <translation>❌ Error al volver a firmar</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>⏹ 다시 서명을 취소했습니다.</source>
        <translation>⏹ Nueva firma cancelada.</translation>
    </message>
    <message numerus="yes">
        <source>아카이브로 다시 서명 · 프로파일 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobUploadRunner</name>
    <message>
        <source>업로드</source>
        <translation type="vanished">Subida</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>JSON 값을 읽지 못했습니다</source>
        <translation>No se ha podido leer el valor JSON</translation>
    </message>
    <message>
        <source>키 &quot;%1&quot; 의 값 형식이 맞지 않습니다</source>
        <translation>El valor de la clave &quot;%1&quot; no tiene el tipo correcto</translation>
    </message>
    <message>
        <source>키 &quot;%1&quot; 의 값을 알 수 없습니다: %2</source>
        <translation>Valor desconocido para la clave &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>필수 키 %1 없습니다</source>
        <extracomment>%1 is the key in quotes with its particle: &quot;&quot;name&quot; 이&quot;.</extracomment>
        <translation>Falta la clave obligatoria %1</translation>
    </message>
</context>
<context>
    <name>KeySetupCheck</name>
    <message>
        <source>Issuer ID 와 Key ID 를 모두 넣으세요. Issuer ID 는 팀 키 목록 위쪽, Key ID 는 키 줄 옆에 있습니다.</source>
        <translation>Escribe el Issuer ID y el Key ID. El Issuer ID está encima de la lista Claves de equipo; el Key ID, junto a la fila de la clave.</translation>
    </message>
    <message>
        <source>내려받은 .p8 파일을 고르세요.</source>
        <translation>Selecciona el archivo .p8 descargado.</translation>
    </message>
    <message>
        <source>.p8 파일을 읽지 못했거나 올바른 키가 아닙니다. App Store Connect 에서 받은 AuthKey_&lt;Key ID&gt;.p8 를 고르세요.</source>
        <translation>No se ha podido leer el archivo .p8 o no es una clave válida. Selecciona el AuthKey_&lt;Key ID&gt;.p8 descargado de App Store Connect.</translation>
    </message>
    <message>
        <source>키 역할이 모자라 앱 목록도 볼 수 없습니다. 「Admin」 또는 「App Manager」 역할로 키를 새로 만드세요.</source>
        <translation>El rol de la clave no basta ni para ver la lista de apps. Crea una clave nueva con el rol «Admin» o «App Manager».</translation>
    </message>
    <message>
        <source>Apple 이 이 키를 받아 주지 않습니다. Issuer ID 가 이 키가 있는 팀의 값인지, Key ID 가 파일 이름과 같은지, 개인 키가 아니라 팀 키인지, 키가 폐기되지 않았는지 확인하세요.</source>
        <translation>Apple no acepta esta clave. Comprueba que el Issuer ID es el del equipo de la clave, que el Key ID coincide con el nombre del archivo, que es una clave de equipo y no individual, y que no está revocada.</translation>
    </message>
    <message>
        <source>인증은 됐지만 이 팀에 앱이 아직 없습니다.</source>
        <translation>Autenticado, pero este equipo aún no tiene apps.</translation>
    </message>
    <message>
        <source>프로파일 조회 · 업로드 모두 됩니다.</source>
        <translation>Funcionan la consulta de perfiles · las subidas.</translation>
    </message>
    <message>
        <source>업로드 · TestFlight 는 되지만 프로파일 받기에는 「Admin」 역할이 필요합니다.</source>
        <translation>Funcionan las subidas · TestFlight, pero para descargar perfiles se necesita el rol «Admin».</translation>
    </message>
    <message>
        <source>Google 이 이 키를 받아 주지 않습니다. 키가 삭제 · 비활성화되었거나 Mac 시간이 틀렸을 수 있습니다. 서비스 계정 › 「키」 탭에서 확인하고 필요하면 새로 받으세요.</source>
        <translation>Google no acepta esta clave. Puede que se haya eliminado · desactivado o que la hora del Mac sea incorrecta. Revísala en la pestaña «Claves» de la cuenta de servicio y descarga una nueva si hace falta.</translation>
    </message>
    <message>
        <source>이 키로 Google 인증을 받지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 새로 받아 고르세요.</source>
        <translation>No se ha podido autenticar en Google con esta clave. Descarga una clave JSON nueva en la pestaña «Claves» de la cuenta de servicio y selecciónala.</translation>
    </message>
    <message>
        <source>이 키로 Google 인증을 받지 못했습니다. 키 파일이 서비스 계정 JSON 키가 맞는지 확인하세요.</source>
        <translation>No se ha podido autenticar en Google con esta clave. Comprueba que el archivo es una clave JSON de cuenta de servicio.</translation>
    </message>
    <message>
        <source>Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 점검하세요.</source>
        <translation>No se ha podido interpretar la respuesta de Google Play. Vuelve a comprobarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>이 프로젝트에서 Google Play Android Developer API 가 꺼져 있습니다. 「API 사용 설정 열기」 에서 켠 뒤 몇 분 기다렸다 다시 점검하세요.</source>
        <translation>La API Google Play Android Developer está desactivada en este proyecto. Actívala en «Abrir ajustes de la API», espera unos minutos y vuelve a comprobarlo.</translation>
    </message>
    <message>
        <source>키로 받은 인증이 거절되었습니다. 서비스 계정 키를 새로 받아 고르세요.</source>
        <translation>Se ha rechazado la autenticación de la clave. Descarga una clave nueva de la cuenta de servicio y selecciónala.</translation>
    </message>
    <message>
        <source>패키지 이름을 넣으면 확인합니다.</source>
        <translation>Se comprueba al escribir un nombre de paquete.</translation>
    </message>
    <message>
        <source>Play Console 에서 이 패키지의 앱을 찾지 못했습니다. 앱을 먼저 만들고 첫 AAB 를 직접 올렸는지, 패키지 이름이 맞는지 확인하세요.</source>
        <translation>No se ha encontrado ninguna app con este paquete en Play Console. Comprueba que creaste la app y subiste tú mismo el primer AAB, y que el nombre de paquete es correcto.</translation>
    </message>
    <message>
        <source>앱이 확인된 뒤에 볼 수 있습니다.</source>
        <translation>Se muestra cuando se verifica la app.</translation>
    </message>
    <message>
        <source>패키지 이름이 applicationId 와 정확히 같은지 확인하세요.</source>
        <translation>Comprueba que el nombre de paquete coincide exactamente con applicationId.</translation>
    </message>
    <message>
        <source>서비스 계정(%1)이 이 앱에 권한이 없습니다. Play Console › 「사용자 및 권한」 에 초대하고 이 앱 권한을 주세요. 반영까지 최대 하루 이틀 걸릴 수 있고, 패키지가 다른 개발자 계정의 앱이어도 이렇게 나옵니다.</source>
        <translation>La cuenta de servicio (%1) no tiene acceso a esta app. Invítala en Play Console › «Usuarios y permisos» y dale acceso a esta app. Puede tardar hasta uno o dos días, y también sale si el paquete es de otra cuenta de desarrollador.</translation>
    </message>
    <message>
        <source>패키지 이름(applicationId)을 넣으면 4 · 5단계까지 확인합니다.</source>
        <translation>Escribe el nombre de paquete (applicationId) para comprobar también los pasos 4 · 5.</translation>
    </message>
    <message>
        <source>JSON 키 파일을 읽지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 다시 받아 고르세요.</source>
        <translation>No se ha podido leer el archivo de clave JSON. Vuelve a descargar la clave JSON en la pestaña «Claves» de la cuenta de servicio y selecciónala.</translation>
    </message>
    <message>
        <source>다른 Google Play 작업(업로드 · 스토어 읽기)이 진행 중이라 확인하지 못했습니다. 끝난 뒤 다시 점검하세요.</source>
        <translation>Hay otra tarea de Google Play en curso (subida · lectura de la tienda); no se ha comprobado. Vuelve a comprobarlo cuando termine.</translation>
    </message>
    <message>
        <source>이 앱의 정보를 읽을 권한이 있습니다. 출시 권한은 실제로 올릴 때 확인됩니다.</source>
        <translation>Puede leer los datos de esta app. El permiso de publicación se comprueba al subir de verdad.</translation>
    </message>
    <message>
        <source>올라간 빌드 목록을 읽지 못했습니다. 잠시 뒤 다시 점검하세요.</source>
        <translation>No se ha podido leer la lista de compilaciones subidas. Vuelve a comprobarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>앱은 있지만 아직 올라간 빌드가 없습니다. Play Console 에서 첫 AAB 를 한 번 직접 올리세요.</source>
        <translation>La app existe, pero aún no tiene compilaciones subidas. Sube tú mismo el primer AAB en Play Console.</translation>
    </message>
</context>
<context>
    <name>KeySetupCheckBar</name>
    <message>
        <source>확인됨</source>
        <translation>Verificado</translation>
    </message>
    <message>
        <source>확인됨 · %1</source>
        <translation>Verificado · %1</translation>
    </message>
    <message>
        <source>점검으로는 알 수 없는 단계입니다.</source>
        <translation>La comprobación no puede saber si este paso está hecho.</translation>
    </message>
    <message>
        <source>앞 단계를 먼저 마치면 확인합니다.</source>
        <translation>Se comprueba cuando terminen los pasos anteriores.</translation>
    </message>
    <message>
        <source>연결 점검</source>
        <translation>Comprobar conexión</translation>
    </message>
    <message>
        <source>등록한 키로 Google · Apple 에 실제로 요청해 보고 단계마다 끝났는지 표시합니다. 아무것도 바꾸지 않습니다.</source>
        <translation>Envía solicitudes reales a Google · Apple con las claves guardadas y marca cada paso completado. No cambia nada.</translation>
    </message>
    <message>
        <source>단계를 다 따라 했다면 눌러서 확인하세요.</source>
        <translation>Cuando hayas seguido todos los pasos, haz clic para comprobarlo.</translation>
    </message>
    <message>
        <source>점검하는 중…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>%1단계 중 %2단계 확인됨</source>
        <translation type="vanished">%2 de %1 pasos comprobados</translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyVault</name>
    <message>
        <source>서비스 계정 JSON 이 아닙니다 (`type` 이 `service_account` 가 아님).</source>
        <translation>No es un JSON de cuenta de servicio (`type` no es `service_account`).</translation>
    </message>
    <message>
        <source>JSON 에 `client_email` 이 없습니다.</source>
        <translation>El JSON no tiene `client_email`.</translation>
    </message>
    <message>
        <source>JSON 에 `private_key` 가 없습니다.</source>
        <translation>El JSON no tiene `private_key`.</translation>
    </message>
    <message>
        <source>파일 이름에서 Key ID 를 읽지 못했습니다. `AuthKey_&lt;Key ID&gt;.p8` 모양이어야 합니다.</source>
        <translation>No se ha podido leer el Key ID del nombre del archivo. Debe tener la forma `AuthKey_&lt;Key ID&gt;.p8`.</translation>
    </message>
    <message>
        <source>키 파일을 읽지 못했습니다.</source>
        <translation>No se ha podido leer el archivo de clave.</translation>
    </message>
    <message>
        <source>%1개를 등록했습니다</source>
        <translation>Añadidas: %1</translation>
    </message>
    <message>
        <source>%1개는 이미 있어서 건너뛰었습니다</source>
        <translation>Omitidas porque ya existían: %1</translation>
    </message>
    <message>
        <source>%1개를 넣지 못했습니다</source>
        <translation>No se han podido añadir: %1</translation>
    </message>
    <message>
        <source>등록한 키가 없습니다.</source>
        <translation>No se ha añadido ninguna clave.</translation>
    </message>
    <message>
        <source>%1에 보관됨</source>
        <translation>Guardada en %1</translation>
    </message>
    <message>
        <source>파일 위치 사용 중</source>
        <translation>Usa la ubicación del archivo</translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation>Sin clave</translation>
    </message>
    <message>
        <source>키 본문이 %1에 있습니다. 원본 파일을 지우거나 옮겨도 계속 쓸 수 있습니다.</source>
        <translation>El contenido de la clave está en %1. Sigue funcionando aunque borres o muevas el archivo original.</translation>
    </message>
    <message>
        <source>원본 파일도 %1에도 없습니다. 백업 파일이 없다면 이 키는 다시 쓸 수 없습니다.</source>
        <translation>No está ni en el archivo original ni en %1. Sin un archivo de copia de seguridad, esta clave no se puede volver a usar.</translation>
    </message>
    <message>
        <source>%1에 없습니다 — 원본 파일을 직접 골라 주세요.</source>
        <translation>No está en %1 — selecciona tú el archivo original.</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다.</source>
        <translation>No se ha podido escribir el archivo.</translation>
    </message>
    <message>
        <source>키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다. 디스크 공간을 확인하세요.</source>
        <translation>No se ha podido guardar la lista de claves en el archivo de ajustes; no se ha añadido. Comprueba el espacio en disco.</translation>
    </message>
    <message>
        <source>%1에 키를 넣지 못해 등록하지 않았습니다. %2 쓸 수 있는지 확인한 뒤 다시 추가하세요.</source>
        <extracomment>%2 is the keyring again, with its particle: &quot;시스템 키링을&quot;.</extracomment>
        <translation>No se ha podido guardar la clave en %1; no se ha añadido. Comprueba que se puede escribir en %2 y vuelve a añadirla.</translation>
    </message>
    <message>
        <source>아직 %1 아니라 원본 파일 경로로 읽습니다. 원본을 옮기면 끊어집니다 — %2 옮겨 두세요.</source>
        <extracomment>%1 and %2 are the keyring with its particles: &quot;키링이&quot;, &quot;키링으로&quot;.</extracomment>
        <translation>Aún no está en %1: se lee de la ruta del archivo original. Si mueves el original, dejará de funcionar — muévela a %2.</translation>
    </message>
</context>
<context>
    <name>KeyVaultEntry</name>
    <message>
        <source>App Store Connect (.p8)</source>
        <translation>App Store Connect (.p8)</translation>
    </message>
    <message>
        <source>Google Play (서비스 계정 JSON)</source>
        <translation>Google Play (JSON de cuenta de servicio)</translation>
    </message>
</context>
<context>
    <name>KeyVaultFolderImportView</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Key ID %1</source>
        <translation>Key ID %1</translation>
    </message>
    <message>
        <source>이미 있음</source>
        <translation>Ya existe</translation>
    </message>
    <message>
        <source>폴더에서 키 찾아 등록</source>
        <translation>Buscar claves en una carpeta y añadirlas</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>선택한 폴더의 **한 단계** 안에서 AuthKey_*.p8 와 서비스 계정 JSON 을 찾습니다. 등록하면 %1에 들어가고, 원본 파일은 그대로 둡니다.</source>
        <translation>Busca AuthKey_*.p8 y JSON de cuentas de servicio **un nivel** dentro de la carpeta seleccionada. Las claves añadidas se guardan en %1; los archivos originales no cambian.</translation>
    </message>
    <message>
        <source>폴더를 고르지 않았습니다</source>
        <translation>No se ha seleccionado ninguna carpeta</translation>
    </message>
    <message>
        <source>폴더 고르기…</source>
        <translation>Seleccionar carpeta…</translation>
    </message>
    <message>
        <source>이 폴더에서 찾은 키가 없습니다. `AuthKey_&lt;Key ID&gt;.p8` 와 `type` 이 `service_account` 인 JSON 을 찾아 봅니다.</source>
        <translation>No se han encontrado claves en esta carpeta. Se buscan `AuthKey_&lt;Key ID&gt;.p8` y JSON cuyo `type` sea `service_account`.</translation>
    </message>
    <message>
        <source>Issuer ID (.p8 공통)</source>
        <translation>Issuer ID (para todos los .p8)</translation>
    </message>
    <message>
        <source>이미 등록된 키의 Issuer ID 로 채워 뒀습니다. 값이 다르면 고치세요.</source>
        <translation>Se ha rellenado con el Issuer ID de una clave ya añadida. Cámbialo si es distinto.</translation>
    </message>
    <message>
        <source>이미 있는 키를 덮어쓴다</source>
        <translation>Sobrescribir las claves que ya existen</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>등록</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>찾은 키 %1개</source>
        <translation type="vanished">Claves encontradas: %1</translation>
    </message>
    <message>
        <source>중복 %1개</source>
        <translation type="vanished">Duplicadas: %1</translation>
    </message>
    <message numerus="yes">
        <source>찾은 키 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>중복 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyVaultManagerView</name>
    <message>
        <source>서비스 계정</source>
        <translation>Cuentas de servicio</translation>
    </message>
    <message>
        <source>키</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>파일에서 추가…</source>
        <translation>Añadir desde archivo…</translation>
    </message>
    <message>
        <source>폴더에서 찾아 등록…</source>
        <translation>Buscar en carpeta y añadir…</translation>
    </message>
    <message>
        <source>백업 내보내기</source>
        <translation>Exportar copia de seguridad</translation>
    </message>
    <message>
        <source>등록된 키가 없습니다.</source>
        <translation>No se ha añadido ninguna clave.</translation>
    </message>
    <message>
        <source>키 파일을 고르면 %1에 넣어 둡니다. 그 뒤에는 원본 파일을 지워도·옮겨도 계속 쓸 수 있습니다.</source>
        <translation>El archivo de clave que elijas se guarda en %1. Después sigue funcionando aunque borres o muevas el archivo original.</translation>
    </message>
    <message>
        <source>프로젝트 ID</source>
        <translation>ID del proyecto</translation>
    </message>
    <message>
        <source>붙여 둔 이름</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>등록일</source>
        <translation>Añadida</translation>
    </message>
    <message>
        <source>키 본문을 %1에 넣어 둡니다</source>
        <translation>Guarda el contenido de la clave en %1</translation>
    </message>
    <message>
        <source>원본 파일 열기</source>
        <translation>Abrir archivo original</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>키를 등록했습니다. %1에 넣어 두었습니다.</source>
        <translation>Clave añadida. Se ha guardado en %1.</translation>
    </message>
    <message>
        <source>이미 같은 키가 등록돼 있습니다.</source>
        <translation>Esa clave ya está añadida.</translation>
    </message>
    <message>
        <source>비밀 파일을 만들까요?</source>
        <translation>¿Crear un archivo secreto?</translation>
    </message>
    <message>
        <source>백업 파일은 암호화되지 않았습니다. 메일이나 채팅으로 보내지 마세요. 키를 다룰 수 있는 사람이 읽을 수 있는 곳에 보관하세요.</source>
        <translation>El archivo de copia de seguridad no está cifrado. No lo envíes por correo ni por chat. Guárdalo donde solo puedan leerlo las personas autorizadas a usar las claves.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%1개의 키를 저장했습니다. 이 파일은 암호화되지 않았습니다.</source>
        <translation>Se han guardado %1 claves. Este archivo no está cifrado.</translation>
    </message>
    <message>
        <source>%1개는 건너뛰었습니다.</source>
        <translation>Omitidas: %1.</translation>
    </message>
    <message>
        <source>저장할 키를 찾지 못했습니다. 원본 파일만 남은 키는 직접 골라 주세요.</source>
        <translation>No se han encontrado claves que guardar. Las claves que solo existen como archivo original selecciónalas tú.</translation>
    </message>
    <message>
        <source>이 키를 지울까요?</source>
        <translation>¿Eliminar esta clave?</translation>
    </message>
    <message>
        <source>보관함에서 지웠습니다. 원본 파일은 그대로입니다.</source>
        <translation>Eliminada de la bóveda. El archivo original no cambia.</translation>
    </message>
    <message>
        <source>보관함에서 지웠지만 %1에서 키 본문을 지우지 못했습니다. %2 접근을 확인한 뒤 %3에서 직접 지워 주세요.</source>
        <translation>Eliminada de la bóveda, pero no se ha podido borrar su contenido de %1. Comprueba el acceso a %2 y bórrala tú en %3.</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>키 백업 저장</source>
        <translation>Guardar copia de seguridad de claves</translation>
    </message>
    <message>
        <source>가져올 서비스 계정 JSON 키 파일을 선택하세요</source>
        <translation>Selecciona el archivo de clave JSON de la cuenta de servicio que quieres importar</translation>
    </message>
    <message>
        <source>키 파일을 찾을 폴더를 선택하세요</source>
        <translation>Selecciona la carpeta en la que buscar archivos de clave</translation>
    </message>
    <message>
        <source>%1 옮기기</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation>Mover a %1</translation>
    </message>
    <message>
        <source>%1 옮겼습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation>Movida a %1.</translation>
    </message>
    <message>
        <source>「%1 옮기기」 를 눌러 %2에 넣어 두세요.</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation>Haz clic en «Mover a %1» para guardarla en %2.</translation>
    </message>
    <message>
        <source>%1 보관함에서 지웁니다. 원본 파일은 건드리지 않습니다. 지운 키는 백업 파일이 없으면 다시 쓸 수 없습니다.</source>
        <extracomment>%1 is the key&apos;s name in brackets with its particle: &quot;「AuthKey」 를&quot;.</extracomment>
        <translation>Elimina %1 de la bóveda. El archivo original no se toca. Una clave eliminada no se puede volver a usar sin un archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>새 키 추가</source>
        <translation>Añadir nueva clave</translation>
    </message>
    <message>
        <source>파일이나 폴더에서 키를 추가하거나 백업을 내보냅니다</source>
        <translation>Añade claves desde un archivo o carpeta, o exporta una copia de seguridad</translation>
    </message>
</context>
<context>
    <name>KeyVaultMaterial</name>
    <message>
        <source>키 본문을 찾지 못했습니다. 원본 파일이 없고 보관함에도 없습니다 — 백업 파일이나 키를 다시 등록하세요.</source>
        <translation>No se ha encontrado el contenido de la clave. No hay archivo original ni está en la bóveda — añade un archivo de copia de seguridad o vuelve a añadir la clave.</translation>
    </message>
    <message>
        <source>키 파일을 읽지 못했습니다. 다른 앱이 옮겼거나 권한이 없을 수 있습니다.</source>
        <translation>No se ha podido leer el archivo de clave. Puede que otra app lo haya movido o que no haya permiso.</translation>
    </message>
    <message>
        <source>%1에 접근하지 못했습니다. 잠금 해제 후 다시 시도하세요.</source>
        <translation>No se ha podido acceder a %1. Desbloquéalo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>키 임시 폴더를 만들지 못했습니다: %1</source>
        <translation>No se ha podido crear la carpeta temporal de la clave: %1</translation>
    </message>
    <message>
        <source>키 파일을 쓰지 못했습니다: %1</source>
        <translation>No se ha podido escribir el archivo de clave: %1</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <source>macOS 키체인</source>
        <translation>llavero de macOS</translation>
    </message>
    <message>
        <source>시스템 키링</source>
        <translation>anillo de claves del sistema</translation>
    </message>
    <message>
        <source>키체인</source>
        <translation>llavero</translation>
    </message>
    <message>
        <source>키링</source>
        <translation>anillo de claves</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>언어</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>표시 언어를 바꿉니다 (바꾸려면 다시 시작해야 합니다)</source>
        <translation>Cambia el idioma de la interfaz (requiere reiniciar)</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>지금 다시 시작</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>%1 화면으로 바꾸고 앱을 다시 시작합니다. 지금 하던 작업은 그대로 남아 있습니다.</source>
        <translation>Cambia la interfaz a %1 y reinicia la app. Lo que estés haciendo se conserva.</translation>
    </message>
    <message>
        <source>언어를 바꾸려면 다시 시작해야 합니다</source>
        <translation>Para cambiar el idioma hay que reiniciar</translation>
    </message>
    <message>
        <source>다시 시작하지 못했습니다</source>
        <translation>No se ha podido reiniciar</translation>
    </message>
    <message>
        <source>새 창을 열지 못해 지금 창을 그대로 둡니다. 바꾼 언어는 다음에 앱을 열 때 적용됩니다.</source>
        <translation>No se ha podido abrir una ventana nueva, así que esta sigue abierta. El nuevo idioma se aplicará la próxima vez que abras la app.</translation>
    </message>
</context>
<context>
    <name>LibraryChips</name>
    <message>
        <source>모든 팀</source>
        <translation>Todos los equipos</translation>
    </message>
    <message>
        <source>Enterprise 계정</source>
        <translation>Cuenta Enterprise</translation>
    </message>
    <message>
        <source>AppStore 계정</source>
        <translation>Cuenta App Store</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>%1 프로파일만 보기</source>
        <translation>Ver solo perfiles %1</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>Caducado</translation>
    </message>
    <message>
        <source>%1일</source>
        <translation type="vanished">%1 días</translation>
    </message>
    <message numerus="yes">
        <source>%n일</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryInstalls</name>
    <message>
        <source>프로파일 목록이 닫혀 설치하지 못했습니다.</source>
        <translation>La lista de perfiles se ha cerrado; no se ha instalado.</translation>
    </message>
</context>
<context>
    <name>LibraryProjectBar</name>
    <message>
        <source>프로젝트</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>Selecciona un proyecto</translation>
    </message>
    <message>
        <source>스킴 </source>
        <translation>Esquema </translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 프로젝트를 고르거나 「찾아보기…」로 고르세요</source>
        <translation>Selecciona un proyecto en la pestaña Compilación de apps o con «Explorar…»</translation>
    </message>
    <message>
        <source> · 앱 빌드 설정</source>
        <translation> · ajustes de Compilación de apps</translation>
    </message>
    <message>
        <source>JDK 를 찾지 못해 Gradle 조회를 할 수 없습니다</source>
        <translation>No se ha encontrado ningún JDK; no se pueden hacer consultas con Gradle</translation>
    </message>
    <message>
        <source>Gradle 조회에 쓰는 JDK: </source>
        <translation>JDK para consultas con Gradle: </translation>
    </message>
    <message>
        <source>앱 빌드 프로젝트로</source>
        <translation>Volver al proyecto de Compilación de apps</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 프로젝트를 다시 봅니다</source>
        <translation>Vuelve a mostrar el proyecto seleccionado en la pestaña Compilación de apps</translation>
    </message>
    <message>
        <source>앱 빌드와 같음</source>
        <translation>Igual que en Compilación de apps</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 프로젝트입니다. 「찾아보기…」로 고르면 라이브러리만 그 프로젝트를 봅니다.</source>
        <translation>El proyecto seleccionado en la pestaña Compilación de apps. Si eliges otro con «Explorar…», solo Bibliotecas mostrará ese proyecto.</translation>
    </message>
    <message>
        <source>모듈</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>스킴</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Swift 패키지를 업데이트할 때 이 스킴으로 resolve 합니다</source>
        <translation>Al actualizar paquetes Swift, se hace resolve con este esquema</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 설정으로 업데이트 · Gradle 조회를 합니다</source>
        <translation>Las actualizaciones · consultas con Gradle usan los ajustes elegidos en la pestaña Compilación de apps</translation>
    </message>
    <message>
        <source>프로젝트 폴더 선택</source>
        <translation>Seleccionar carpeta del proyecto</translation>
    </message>
</context>
<context>
    <name>LibraryProjectController</name>
    <message>
        <source>고른 곳에서 .xcworkspace · .xcodeproj 를 찾지 못했습니다.</source>
        <translation>No se ha encontrado .xcworkspace · .xcodeproj en la ubicación elegida.</translation>
    </message>
    <message>
        <source>고른 폴더에서 settings.gradle · gradlew 를 찾지 못했습니다.</source>
        <translation>No se ha encontrado settings.gradle · gradlew en la carpeta elegida.</translation>
    </message>
    <message>
        <source>고른 프로젝트 폴더가 없습니다 (연결되지 않은 볼륨일 수 있습니다): %1</source>
        <translation>La carpeta del proyecto elegida no existe (puede que el volumen no esté conectado): %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>도구 막대 보기</source>
        <translation>Mostrar barra de herramientas</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik 정보</source>
        <translation>Acerca de Dovenrik</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>설정…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Dovenrik 종료</source>
        <translation>Salir de Dovenrik</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>창 닫기</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>보기</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>텍스트 크게</source>
        <translation>Texto más grande</translation>
    </message>
    <message>
        <source>텍스트 작게</source>
        <translation>Texto más pequeño</translation>
    </message>
    <message>
        <source>기본 텍스트 크기 (%1)</source>
        <translation>Tamaño de texto predeterminado (%1)</translation>
    </message>
    <message>
        <source>윈도우</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>문의 · 제안 보내기…</source>
        <translation>Enviar consultas · sugerencias…</translation>
    </message>
    <message>
        <source>파일 관리자를 열지 못했습니다</source>
        <translation>No se ha podido abrir el gestor de archivos</translation>
    </message>
    <message>
        <source>이 컴퓨터에서 폴더를 열어 줄 파일 관리자를 찾지 못했습니다. 경로를 복사해 직접 여세요.</source>
        <translation>No se ha encontrado en este ordenador un gestor de archivos que abra la carpeta. Copia la ruta y ábrela tú.</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>경로 복사</source>
        <translation>Copiar ruta</translation>
    </message>
</context>
<context>
    <name>MetaCell</name>
    <message>
        <source>— (필수)</source>
        <translation>— (obligatorio)</translation>
    </message>
</context>
<context>
    <name>NativeLibraryRows</name>
    <message>
        <source>64비트 없음</source>
        <translation>Sin 64 bits</translation>
    </message>
    <message>
        <source>네이티브</source>
        <translation>Nativas</translation>
    </message>
    <message>
        <source>Gradle 캐시에서 aar/jar 를 찾지 못했습니다 (빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation>No se han encontrado aar/jar en la caché de Gradle (compila o usa «Resolver dependencias con Gradle» y vuelve a comprobar)</translation>
    </message>
    <message>
        <source>16KB 페이지</source>
        <translation>Páginas de 16 KB</translation>
    </message>
    <message>
        <source>64비트 라이브러리 없음</source>
        <translation>Sin bibliotecas de 64 bits</translation>
    </message>
    <message>
        <source>지원</source>
        <translation>Compatible</translation>
    </message>
    <message>
        <source>미지원 · Android 15+ 16KB 기기에서 로드되지 않습니다. 16KB 정렬로 빌드된 새 버전으로 올리세요.</source>
        <translation>No compatible · no se carga en dispositivos Android 15+ de 16 KB. Actualiza a una versión compilada con alineación de 16 KB.</translation>
    </message>
    <message>
        <source>알 수 없음 (Android 노트 없음)</source>
        <translation>Desconocido (sin nota de Android)</translation>
    </message>
    <message>
        <source>라이브러리</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>없음 (.so 가 들어 있지 않음)</source>
        <translation>Ninguna (no contiene .so)</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>NewProfileController</name>
    <message>
        <source>%1 에는 %2 프로파일이 없습니다.</source>
        <translation>%1 no tiene perfiles %2.</translation>
    </message>
    <message>
        <source>번들 ID 를 고르세요.</source>
        <translation>Selecciona un ID de paquete.</translation>
    </message>
    <message>
        <source>이름을 입력하세요.</source>
        <translation>Escribe un nombre.</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일이 이미 있습니다.</source>
        <translation>Ya hay un perfil con ese nombre.</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다.</source>
        <translation>No hay ningún certificado %1 utilizable.</translation>
    </message>
    <message>
        <source>인증서를 하나 이상 고르세요.</source>
        <translation>Selecciona al menos un certificado.</translation>
    </message>
    <message>
        <source>기기를 하나 이상 고르세요.</source>
        <translation>Selecciona al menos un dispositivo.</translation>
    </message>
    <message>
        <source>번들 ID · 인증서 목록을 받지 못했습니다: %1</source>
        <translation>No se han podido obtener las listas de ID de paquete · certificados: %1</translation>
    </message>
    <message>
        <source> 포털의 프로파일 목록에서 내려받으세요.</source>
        <translation> Descárgalo de la lista de perfiles del portal.</translation>
    </message>
    <message>
        <source>포털에 프로파일 %1 만들었지만 설치하지 못했습니다: %2</source>
        <extracomment>%1 is the profile&apos;s name in brackets with its particle: &quot;「App Store」 를&quot;.</extracomment>
        <translation>Se ha creado el perfil %1 en el portal, pero no se ha podido instalar: %2</translation>
    </message>
</context>
<context>
    <name>NewProfileSheet</name>
    <message>
        <source>번들 ID · 인증서를 불러오는 중…</source>
        <translation>Cargando ID de paquete · certificados…</translation>
    </message>
    <message>
        <source>1 · 기본</source>
        <translation>1 · Datos básicos</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>iOS · iPadOS</source>
        <translation>iOS · iPadOS</translation>
    </message>
    <message>
        <source>macOS</source>
        <translation>macOS</translation>
    </message>
    <message>
        <source>tvOS</source>
        <translation>tvOS</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>번들 ID · 이름 검색</source>
        <translation>Buscar ID de paquete · nombre</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>ID de paquete</translation>
    </message>
    <message>
        <source>프로파일 이름</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>2 · 인증서</source>
        <translation>2 · Certificados</translation>
    </message>
    <message>
        <source>인증서 새로고침</source>
        <translation>Actualizar certificados</translation>
    </message>
    <message>
        <source>3 · 기기</source>
        <translation>3 · Dispositivos</translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>이름, UDID 검색</source>
        <translation>Buscar nombre, UDID</translation>
    </message>
    <message>
        <source>이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요.</source>
        <translation>No hay dispositivos registrados para esta plataforma. Regístralos antes en la pestaña Dispositivos.</translation>
    </message>
    <message>
        <source>비활성 기기는 목록에 나오지 않습니다</source>
        <translation>Los dispositivos desactivados no aparecen en la lista</translation>
    </message>
    <message>
        <source>만들었습니다</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>Crear perfil</translation>
    </message>
    <message>
        <source>인증서 %1</source>
        <translation>Certificados %1</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>Dispositivos %1</translation>
    </message>
    <message>
        <source>만료 예상 %1</source>
        <translation>Caducidad prevista %1</translation>
    </message>
    <message>
        <source>만들고 설치하는 중…</source>
        <translation>Creando e instalando…</translation>
    </message>
    <message>
        <source>Enterprise 는 Enterprise 계정의 키에서만 만들 수 있습니다. 아니면 Apple 이 거절합니다.</source>
        <translation>Los perfiles Enterprise solo se pueden crear con la clave de una cuenta Enterprise. Si no, Apple los rechaza.</translation>
    </message>
    <message>
        <source>macOS 에는 Ad Hoc · Enterprise 가 없습니다</source>
        <translation>macOS no tiene Ad Hoc · Enterprise</translation>
    </message>
    <message>
        <source>이 플랫폼의 번들 ID 가 없습니다. Apple Developer › Identifiers 에서 먼저 만드세요.</source>
        <translation>No hay ID de paquete para esta plataforma. Crea uno antes en Apple Developer › Identifiers.</translation>
    </message>
    <message>
        <source>와일드카드 · 푸시 등 일부 기능 안 됨</source>
        <translation>Algunas capacidades, como comodines · push, no funcionan</translation>
    </message>
    <message>
        <source>%1 · 명시적</source>
        <translation>%1 · explícito</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일이 이미 있습니다. 다른 이름을 쓰거나 기존 것을 「다시 만들기」 하세요.</source>
        <translation>Ya hay un perfil con ese nombre. Usa otro nombre o usa «Regenerar» en el existente.</translation>
    </message>
    <message>
        <source>번들 ID 와 종류로 자동 제안 · 고칠 수 있음</source>
        <translation>Propuesto a partir del ID de paquete y el tipo · editable</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다</source>
        <translation>No hay ningún certificado %1 utilizable</translation>
    </message>
    <message>
        <source>가장 최근</source>
        <translation>Más reciente</translation>
    </message>
    <message>
        <source>이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 의 %1에 있어야 합니다.</source>
        <translation>Para firmar con este perfil, la clave privada de su certificado debe estar en %1 del Mac que firma.</translation>
    </message>
    <message>
        <source>이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 에 있어야 합니다.</source>
        <translation>Para firmar con este perfil, la clave privada de su certificado debe estar en el Mac que firma.</translation>
    </message>
    <message>
        <source>기기를 넣지 않는 종류입니다</source>
        <translation>Este tipo no lleva dispositivos</translation>
    </message>
    <message>
        <source>App Store 프로파일은 스토어 · TestFlight 업로드용이라 기기 목록이 없습니다. 기기에 바로 설치하려면 Ad Hoc 이나 Development 를 고르세요.</source>
        <translation>Los perfiles App Store son para subidas a la tienda · TestFlight y no tienen lista de dispositivos. Para instalar directamente en dispositivos, elige Ad Hoc o Development.</translation>
    </message>
    <message>
        <source>Enterprise 프로파일은 기기 제한 없이 조직 안에 배포합니다.</source>
        <translation>Los perfiles Enterprise distribuyen dentro de la organización sin límite de dispositivos.</translation>
    </message>
    <message>
        <source>%1 / %2 선택</source>
        <translation>%1 / %2 seleccionados</translation>
    </message>
    <message>
        <source>만료</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>고쳐서 다시</source>
        <translation>Corregir y reintentar</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>만들고 설치</source>
        <translation>Crear e instalar</translation>
    </message>
    <message>
        <source>「%1 있음」 인증서만 %2 서명할 수 있습니다 (개인 키가 %3에 있음).</source>
        <extracomment>%1 and %2 are this computer with its particles: &quot;이 컴퓨터에&quot;, &quot;이 컴퓨터에서&quot;.</extracomment>
        <translation>Solo los certificados marcados «Clave %1» pueden firmar %2 (su clave privada está en %3).</translation>
    </message>
    <message>
        <source>「%1 있음」 인증서만 %2 서명할 수 있습니다 (개인 키가 있음).</source>
        <extracomment>%1 and %2 are this computer with its particles: &quot;이 컴퓨터에&quot;, &quot;이 컴퓨터에서&quot;.</extracomment>
        <translation>Solo los certificados marcados «Clave %1» pueden firmar %2 (tienen su clave privada).</translation>
    </message>
    <message>
        <source>%1 Provisioning Profiles 폴더</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터의&quot;.</extracomment>
        <translation>Carpeta Provisioning Profiles %1</translation>
    </message>
    <message>
        <source>다시 설치</source>
        <translation>Reinstalar</translation>
    </message>
    <message>
        <source>%1 %2 인증서만 넣을 수 있습니다</source>
        <extracomment>%1 is the kind of profile with its particle: &quot;App Store 는&quot;.</extracomment>
        <translation>%1 solo admite certificados %2</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서 %1 새로 만든 뒤 「인증서 새로고침」 하세요.</source>
        <extracomment>%1 is the certificate&apos;s name in brackets with its particle: &quot;「Apple Distribution」 을&quot;.</extracomment>
        <translation type="vanished">Crea %1 en Xcode › Ajustes › Cuentas › Gestionar certificados y luego usa «Actualizar certificados».</translation>
    </message>
    <message>
        <source>%1 %2 새로 만든 뒤 「인증서 새로고침」 하세요.</source>
        <extracomment>%1 is where certificates are made, with its particle: &quot;Xcode › 설정 › 계정 › 인증서 관리에서&quot;; %2 is the certificate&apos;s name in brackets with its particle: &quot;「Apple Distribution」 을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewsDownload</name>
    <message>
        <source>소식 주소는 https 여야 합니다: %1</source>
        <translation>La dirección de las novedades debe ser https: %1</translation>
    </message>
    <message>
        <source>소식 서버가 다른 서버로 넘겨 따라가지 않았습니다.</source>
        <translation>El servidor de novedades ha redirigido a otro servidor; no se ha seguido.</translation>
    </message>
    <message>
        <source>소식 서버가 %1초 안에 답하지 않았습니다.</source>
        <translation type="vanished">El servidor de novedades no ha respondido en %1 s.</translation>
    </message>
    <message>
        <source>소식 서버의 응답이 올바르지 않습니다 (HTTP %1).</source>
        <translation>La respuesta del servidor de novedades no es válida (HTTP %1).</translation>
    </message>
    <message>
        <source>소식 문서가 너무 큽니다.</source>
        <translation>El documento de novedades es demasiado grande.</translation>
    </message>
    <message numerus="yes">
        <source>소식 서버가 %n초 안에 답하지 않았습니다.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewsPage</name>
    <message>
        <source>소식</source>
        <translation>Novedades</translation>
    </message>
</context>
<context>
    <name>NewsView</name>
    <message>
        <source>새 소식</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>기한 지남</source>
        <translation>Vencido</translation>
    </message>
    <message>
        <source>오늘 마감</source>
        <translation>Vence hoy</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>Faltan %1 d</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Dovenrik 업데이트 내역</source>
        <translation>Historial de versiones de Dovenrik</translation>
    </message>
    <message>
        <source>개발자 소식</source>
        <translation>Novedades para desarrolladores</translation>
    </message>
    <message>
        <source>버전마다 바뀐 점입니다. 지금 쓰는 버전은 %1 입니다.</source>
        <translation>Cambios de cada versión. Estás usando la versión %1.</translation>
    </message>
    <message>
        <source>Apple · Google 의 심사 · 정책 소식을 골라 짧게 정리했습니다. 자세한 내용은 원문에서 확인하세요.</source>
        <translation>Selección resumida de novedades de revisión · políticas de Apple · Google. Consulta el original para ver los detalles.</translation>
    </message>
    <message>
        <source>받은 시각 %1</source>
        <translation>Obtenido %1</translation>
    </message>
    <message>
        <source>%1건</source>
        <translation type="vanished">Elementos: %1</translation>
    </message>
    <message>
        <source>새 소식을 받아 오지 못해 마지막으로 받은 목록을 보여 줍니다.</source>
        <translation>No se han podido obtener novedades nuevas; se muestra la última lista obtenida.</translation>
    </message>
    <message>
        <source>소식을 받아 오지 못했습니다. 인터넷 연결을 확인한 뒤 「새로고침」 을 눌러 주세요.</source>
        <translation>No se han podido obtener las novedades. Comprueba la conexión a Internet y haz clic en «Actualizar».</translation>
    </message>
    <message>
        <source>아직 소식이 없습니다.</source>
        <translation>Aún no hay novedades.</translation>
    </message>
    <message>
        <source>지금 버전</source>
        <translation>Versión actual</translation>
    </message>
    <message>
        <source>새 버전</source>
        <translation>Versión nueva</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>변경 사항 보기</source>
        <translation>Ver cambios</translation>
    </message>
    <message>
        <source>원문 보기</source>
        <translation>Ver original</translation>
    </message>
    <message>
        <source>기한 %1</source>
        <translation>Vence %1</translation>
    </message>
    <message>
        <source>소식을 받아 올 주소가 정해지지 않은 빌드입니다. 받을 소식이 없습니다.</source>
        <translation>Esta versión no tiene dirección de la que obtener novedades. No hay novedades que descargar.</translation>
    </message>
    <message numerus="yes">
        <source>%n건</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OTADistribution</name>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>manifest 에 넣을 번들 ID 가 없습니다. 프로젝트 정보를 확인하세요.</source>
        <translation>No hay ID de paquete que poner en el manifest. Revisa los datos del proyecto.</translation>
    </message>
    <message>
        <source>폴더를 만들지 못했습니다: %1</source>
        <translation>No se ha podido crear la carpeta: %1</translation>
    </message>
    <message>
        <source>이전 복사본을 지우지 못했습니다: %1</source>
        <translation>No se ha podido eliminar la copia anterior: %1</translation>
    </message>
    <message>
        <source>파일을 복사하지 못했습니다: %1 → %2 (%3)</source>
        <translation>No se ha podido copiar el archivo: %1 → %2 (%3)</translation>
    </message>
    <message>
        <source>SHA-256 계산을 시작하지 못했습니다: %1</source>
        <translation>No se ha podido iniciar el cálculo de SHA-256: %1</translation>
    </message>
    <message>
        <source>파일을 읽는 중 오류가 났습니다: %1 (%2)</source>
        <translation>Error al leer el archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소입니다. manifest 에는 IPA 파일 주소(…/&lt;파일&gt;.ipa)가 필요합니다.</source>
        <translation>La URL del IPA es una carpeta. El manifest necesita la dirección del archivo IPA (…/&lt;archivo&gt;.ipa).</translation>
    </message>
    <message>
        <source>manifest 를 만들지 못했습니다.</source>
        <translation>No se ha podido crear el manifest.</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL</source>
        <translation type="vanished">URL de iconos 57·512</translation>
    </message>
    <message>
        <source>빌드마다</source>
        <translation type="vanished">en cada compilación</translation>
    </message>
    <message>
        <source>변경 사항</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>%1 아이콘</source>
        <translation>Icono de %1</translation>
    </message>
    <message>
        <source>버전 %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <source>%1 설치</source>
        <translation>Instalar %1</translation>
    </message>
    <message>
        <source>설치 링크 QR — 다른 기기 카메라로 스캔</source>
        <translation>QR del enlace de instalación — escanéalo con la cámara de otro dispositivo</translation>
    </message>
    <message>
        <source>iPhone·iPad 의 Safari 에서 이 페이지를 열고 버튼을 누르세요. 다른 앱의 웹 화면이나 메신저 미리보기에서는 설치가 시작되지 않을 수 있습니다.</source>
        <translation>Abre esta página en Safari en un iPhone·iPad y toca el botón. Puede que la instalación no empiece desde la vista web de otra app o la vista previa de un chat.</translation>
    </message>
    <message>
        <source>Ad Hoc 빌드는 이 기기가 프로비저닝 프로파일에 등록돼 있어야 설치됩니다. 설치가 끝나지 않으면 기기 등록 여부를 확인하세요.</source>
        <translation>Una compilación Ad Hoc solo se instala si este dispositivo está registrado en el perfil de aprovisionamiento. Si la instalación no termina, comprueba que el dispositivo está registrado.</translation>
    </message>
    <message>
        <source>사내(Enterprise) 빌드는 설치 뒤 앱이 열리지 않으면 설정 › 일반 › VPN 및 기기 관리에서 개발자를 신뢰하세요 (iOS 18 이상은 허용 후 재시동).</source>
        <translation>Si una compilación interna (Enterprise) no se abre tras instalarla, confía en el desarrollador en Ajustes › General › VPN y gestión de dispositivos (en iOS 18 o posterior, reinicia tras permitirlo).</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>ID de paquete</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>OTA IPA URL을 https 주소로 입력하세요.</source>
        <translation>Escribe la URL del IPA OTA como dirección https.</translation>
    </message>
    <message>
        <source>OTA IPA URL은 https:// 로 시작하는 올바른 주소여야 합니다. iOS 는 http 주소로는 설치하지 않습니다.</source>
        <translation>La URL del IPA OTA debe ser una dirección válida que empiece por https://. iOS no instala desde direcciones http.</translation>
    </message>
    <message>
        <source>manifest URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>La URL del manifest debe ser una dirección válida que empiece por https://.</translation>
    </message>
    <message>
        <source>아이콘 57 URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>La URL del icono 57 debe ser una dirección válida que empiece por https://.</translation>
    </message>
    <message>
        <source>아이콘 512 URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>La URL del icono 512 debe ser una dirección válida que empiece por https://.</translation>
    </message>
    <message>
        <source>manifest URL의 호스트(%1)가 IPA 호스트(%2)와 다릅니다. 두 파일 모두 기기에서 열리는지 확인하세요.</source>
        <translation>El host de la URL del manifest (%1) no coincide con el del IPA (%2). Comprueba que los dos archivos se abren en el dispositivo.</translation>
    </message>
    <message>
        <source>manifest URL이 폴더 주소라서 빌드마다 manifest 파일 이름(&lt;파일&gt;.manifest.plist)을 붙여 씁니다. manifest 를 그 폴더에 올리세요.</source>
        <translation>La URL del manifest es una carpeta, así que en cada compilación se añade el nombre del archivo de manifest (&lt;archivo&gt;.manifest.plist). Sube el manifest a esa carpeta.</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소라서 빌드마다 IPA 파일 이름을 붙여 씁니다. 결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.</source>
        <translation>La URL del IPA es una carpeta, así que en cada compilación se añade el nombre del archivo IPA. Sube a esa carpeta el IPA·manifest·install.html de la carpeta de resultados.</translation>
    </message>
    <message>
        <source>IPA URL이 .ipa 로 끝나지 않습니다. 업로드한 IPA 파일의 정확한 주소인지 확인하세요.</source>
        <translation>La URL del IPA no termina en .ipa. Comprueba que es la dirección exacta del IPA subido.</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL이 모두 있어야 Xcode 도 manifest 를 만듭니다. 없으면 Dovenrik 가 만든 manifest 만 사용하고 설치 중 기본 아이콘이 보입니다.</source>
        <translation>URL de iconos 57·512: hacen falta las dos para que Xcode también cree el manifest. Si faltan, solo se usa el manifest creado por Dovenrik y durante la instalación se ve un icono genérico.</translation>
    </message>
    <message>
        <source>QR 코드를 만들지 못해 건너뜁니다: %1</source>
        <translation>No se ha podido crear el código QR; se omite: %1</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>No se ha podido escribir el archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>같은 이름의 폴더가 있습니다</source>
        <translation>Ya hay una carpeta con el mismo nombre</translation>
    </message>
    <message>
        <source>manifest URL이 폴더 주소라서 만들 때 manifest 파일 이름(&lt;파일&gt;.manifest.plist)을 붙여 씁니다. manifest 를 그 폴더에 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소라서 만들 때 IPA 파일 이름을 붙여 씁니다. 결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTAGeneratorCore</name>
    <message>
        <source>설치 파일을 만드는 중입니다.</source>
        <translation>Creando los archivos de instalación.</translation>
    </message>
    <message>
        <source>설치 파일을 만들지 못했습니다: %1</source>
        <translation>No se han podido crear los archivos de instalación: %1</translation>
    </message>
    <message>
        <source>설치 페이지 주소 복사됨</source>
        <translation>Dirección de la página de instalación copiada</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorPage</name>
    <message>
        <source>앱 정보</source>
        <translation>Datos de la app</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>Nombre de la app</translation>
    </message>
    <message>
        <source>변경 사항 (선택 · 한 줄에 하나, install.html에 표시)</source>
        <translation>Cambios (opcional · uno por línea, se muestran en install.html)</translation>
    </message>
    <message>
        <source>설치 주소</source>
        <translation>Dirección de instalación</translation>
    </message>
    <message>
        <source>install.html</source>
        <translation>install.html</translation>
    </message>
    <message>
        <source>QR 코드</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>Perfil %1</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorView</name>
    <message>
        <source>OTA 배포 파일 생성</source>
        <translation>Crear archivos de distribución OTA</translation>
    </message>
    <message>
        <source>Ad Hoc · Enterprise · Development로 서명한 IPA로 manifest.plist · install.html · QR 코드를 만들어 IPA 옆 「&lt;IPA 이름&gt;_OTA」 폴더에 IPA와 함께 둡니다. 폴더째 https 서버에 올리면 기기의 Safari에서 설치할 수 있습니다.</source>
        <translation>Crea manifest.plist · install.html · un código QR a partir de un IPA firmado para Ad Hoc · Enterprise · Development y los guarda con el IPA en una carpeta «&lt;nombre del IPA&gt;_OTA» junto a él. Sube la carpeta entera a un servidor https para instalarlo desde Safari en el dispositivo.</translation>
    </message>
    <message>
        <source>IPA 파일을 끌어다 놓으세요</source>
        <translation>Arrastra aquí un archivo IPA</translation>
    </message>
    <message>
        <source>앱 정보는 IPA에서 자동으로 읽습니다</source>
        <translation>Los datos de la app se leen del IPA</translation>
    </message>
    <message>
        <source>IPA 선택…</source>
        <translation>Seleccionar IPA…</translation>
    </message>
    <message>
        <source>다른 IPA…</source>
        <translation>Otro IPA…</translation>
    </message>
    <message>
        <source>IPA 정보를 읽는 중…</source>
        <translation>Leyendo datos del IPA…</translation>
    </message>
    <message>
        <source>IPA에서 읽음 · 고칠 수 있음</source>
        <translation>Leído del IPA · editable</translation>
    </message>
    <message>
        <source>비우면 IPA 파일 이름</source>
        <translation>Vacío: nombre del archivo IPA</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>ID de paquete</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>https://files.example.com/app/ 또는 …/&lt;파일&gt;.ipa</source>
        <translation>https://files.example.com/app/ o …/&lt;archivo&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 IPA와 같은 폴더</source>
        <translation>Vacío: carpeta del IPA</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>Vacío: nombre de la app</translation>
    </message>
    <message>
        <source>https://… 57×57 PNG (선택)</source>
        <translation>https://… PNG de 57×57 (opcional)</translation>
    </message>
    <message>
        <source>https://… 512×512 PNG (선택)</source>
        <translation>https://… PNG de 512×512 (opcional)</translation>
    </message>
    <message>
        <source>조직 이름</source>
        <translation>Nombre de la organización</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>아이콘 57 URL</source>
        <translation>URL del icono 57</translation>
    </message>
    <message>
        <source>아이콘 512 URL</source>
        <translation>URL del icono 512</translation>
    </message>
    <message>
        <source>manifest는 항상 만듭니다</source>
        <translation>El manifest se crea siempre</translation>
    </message>
    <message>
        <source>OTA 설치 파일을 만들 IPA 를 선택하세요</source>
        <translation>Selecciona el IPA para el que quieres crear archivos de instalación OTA</translation>
    </message>
    <message>
        <source>IPA (*.ipa *.IPA)</source>
        <translation>IPA (*.ipa *.IPA)</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.ipa</source>
        <translation>&lt;archivo&gt;.ipa</translation>
    </message>
    <message>
        <source>카메라로 찍으면 Safari에서 설치 페이지가 열립니다</source>
        <translation>Escanéalo con una cámara para abrir la página de instalación en Safari</translation>
    </message>
    <message>
        <source>카메라로 찍으면 설치 링크가 열립니다</source>
        <translation>Escanéalo con una cámara para abrir el enlace de instalación</translation>
    </message>
    <message>
        <source>설치 페이지 주소</source>
        <translation>Dirección de la página de instalación</translation>
    </message>
    <message>
        <source>설치 링크</source>
        <translation>Enlace de instalación</translation>
    </message>
    <message>
        <source>서버에 올릴 파일 · %1</source>
        <translation>Archivos que subir al servidor · %1</translation>
    </message>
    <message>
        <source>IPA와 같은 폴더</source>
        <translation>Carpeta del IPA</translation>
    </message>
    <message>
        <source>IPA 옆 「&lt;IPA 이름&gt;_OTA」 폴더에 IPA와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.</source>
        <translation>Crea el IPA y los archivos de instalación en una carpeta «&lt;nombre del IPA&gt;_OTA» junto al IPA (%1). Los archivos con el mismo nombre se sobrescriben.</translation>
    </message>
</context>
<context>
    <name>OTAMakeRow</name>
    <message>
        <source>설치 파일 만들기</source>
        <translation>Crear archivos de instalación</translation>
    </message>
    <message>
        <source>만드는 중…</source>
        <translation>Creando…</translation>
    </message>
</context>
<context>
    <name>OTAResolvedURLLabel</name>
    <message>
        <source>설치 파일 주소 복사</source>
        <translation>Copiar dirección del archivo de instalación</translation>
    </message>
</context>
<context>
    <name>OTAResultPanel</name>
    <message>
        <source>결과</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>설치 파일을 만들면 QR 코드와 설치 주소가 여기에 표시됩니다.</source>
        <translation>El código QR y la dirección de instalación aparecen aquí al crear los archivos de instalación.</translation>
    </message>
    <message>
        <source>설치 파일을 만들었습니다</source>
        <translation>Archivos de instalación creados</translation>
    </message>
    <message>
        <source>주소 복사</source>
        <translation>Copiar dirección</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>알 수 없는 오류</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>OutputFolderCleanup</name>
    <message>
        <source>산출물 폴더를 만들지 못했습니다: %1</source>
        <translation>No se ha podido crear la carpeta de artefactos: %1</translation>
    </message>
    <message>
        <source>산출물 폴더를 만들지 못했습니다: %1 (폴더 자리에 파일이 있습니다: %2)</source>
        <translation>No se ha podido crear la carpeta de artefactos: %1 (hay un archivo donde debería estar la carpeta: %2)</translation>
    </message>
    <message>
        <source>빈 산출물 폴더 정리: %1</source>
        <translation>Carpeta de artefactos vacía eliminada: %1</translation>
    </message>
</context>
<context>
    <name>OutputPanel</name>
    <message>
        <source>저장 폴더</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>파일명 규칙</source>
        <translation>Reglas de nombres de archivo</translation>
    </message>
    <message>
        <source>iOS · Android 공통 고정 규칙입니다. 작업명은 프로젝트 폴더 이름을 씁니다.</source>
        <translation>Reglas fijas comunes a iOS · Android. El nombre del trabajo es el de la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>생성 구조</source>
        <translation>Estructura</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>%1 둘 폴더…</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>Carpeta para %1…</translation>
    </message>
    <message>
        <source>작업명_버전_versionCode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutsideFile</name>
    <message>
        <source>%1 읽지 못했습니다: 일반 파일이 아니거나 읽을 수 없습니다</source>
        <translation>No se ha podido leer %1: no es un archivo normal o no se puede leer</translation>
    </message>
    <message>
        <source>%1 %2 보다 커서 읽지 않았습니다</source>
        <translation>%1 supera %2; no se ha leído</translation>
    </message>
    <message>
        <source>%1 UTF-8 텍스트가 아니어서 읽지 않았습니다</source>
        <translation>%1 no es texto UTF-8; no se ha leído</translation>
    </message>
</context>
<context>
    <name>PlatformPickerView</name>
    <message>
        <source>서명 · 프로파일 · 산출물 검사 · OTA 배포</source>
        <translation>Firma · perfiles · comprobación de artefactos · OTA</translation>
    </message>
    <message>
        <source>모듈 · Flavor · JDK · 산출물 검사</source>
        <translation>Módulos · flavors · JDK · comprobación de artefactos</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 → IPA</source>
        <translation>Proyecto Xcode → IPA</translation>
    </message>
    <message>
        <source>Gradle 프로젝트 → APK / AAB</source>
        <translation>Proyecto Gradle → APK / AAB</translation>
    </message>
    <message>
        <source>앱 빌드 · 업로드</source>
        <translation>Compilación · subida</translation>
    </message>
    <message>
        <source>프로파일 · 산출물 검사</source>
        <translation>Perfiles · comprobación de artefactos</translation>
    </message>
    <message>
        <source>OTA 배포 · 히스토리</source>
        <translation>OTA · historial</translation>
    </message>
    <message>
        <source>APK · AAB 내보내기 · 업로드</source>
        <translation>Exportación de APK · AAB · subida</translation>
    </message>
    <message>
        <source>Flavor 매트릭스 · 빌드 환경</source>
        <translation>Matriz de flavors · entorno de compilación</translation>
    </message>
    <message>
        <source>산출물 검사 · 히스토리</source>
        <translation>Comprobación de artefactos · historial</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>작업할 플랫폼을 선택하세요. 배포 정보와 파일명·폴더 구조는 두 플랫폼이 같은 방식으로 씁니다.</source>
        <translation>Elige la plataforma con la que trabajar. Los datos de distribución y los nombres de archivo·carpetas funcionan igual en las dos.</translation>
    </message>
    <message>
        <source>대기열에 실행 %1 · 대기 %2 작업이 있습니다. 플랫폼을 바꿔도 계속 진행됩니다.</source>
        <translation>La cola tiene %1 trabajos en curso · %2 en espera. Continúan aunque cambies de plataforma.</translation>
    </message>
</context>
<context>
    <name>PlatformSwitcher</name>
    <message>
        <source>소식</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Apple · Google 소식과 Dovenrik 업데이트 내역</source>
        <translation>Novedades de Apple · Google e historial de versiones de Dovenrik</translation>
    </message>
    <message>
        <source>현재 %1 화면</source>
        <translation>Pantalla actual: %1</translation>
    </message>
    <message>
        <source>%1 화면으로 전환</source>
        <translation>Cambiar a %1</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>Finder에서 보기</source>
        <translation>Mostrar en el Finder</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>파일 관리자</source>
        <translation>gestor de archivos</translation>
    </message>
    <message>
        <source>이 Mac</source>
        <translation>este Mac</translation>
    </message>
    <message>
        <source>이 컴퓨터</source>
        <translation>este ordenador</translation>
    </message>
    <message>
        <source>brew install gradle 로 설치하세요</source>
        <translation type="vanished">instálalo con brew install gradle</translation>
    </message>
    <message>
        <source>gradle.org 에서 내려받아 PATH 에 두세요</source>
        <translation type="vanished">descárgalo de gradle.org y ponlo en el PATH</translation>
    </message>
    <message>
        <source>이 Mac 에</source>
        <translation>en este Mac</translation>
    </message>
    <message>
        <source>이 컴퓨터에</source>
        <translation>en este ordenador</translation>
    </message>
    <message>
        <source>이 Mac 에만</source>
        <translation>solo en este Mac</translation>
    </message>
    <message>
        <source>이 컴퓨터에만</source>
        <translation>solo en este ordenador</translation>
    </message>
    <message>
        <source>이 Mac 에서</source>
        <translation>en este Mac</translation>
    </message>
    <message>
        <source>이 컴퓨터에서</source>
        <translation>en este ordenador</translation>
    </message>
    <message>
        <source>이 Mac 의</source>
        <translation>de este Mac</translation>
    </message>
    <message>
        <source>이 컴퓨터의</source>
        <translation>de este ordenador</translation>
    </message>
    <message>
        <source>Xcode 가 설치된 Mac 이 필요합니다.</source>
        <translation>Se necesita un Mac con Xcode instalado.</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트의 인증서 페이지에서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 brew install gradle 로 설치하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 gradle.org 에서 내려받아 PATH 에 두세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 brew install gradle 로 설치하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 gradle.org 에서 내려받아 PATH 에 두세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⌘클릭 · ⇧클릭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+클릭 · Shift+클릭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayAPI</name>
    <message>
        <source>아직 게시되지 않은 앱은 draft 상태의 릴리스만 만들 수 있습니다. 출시 상태를 ‘초안 (draft)’으로 바꿔 다시 시도하세요.</source>
        <translation>Una app aún no publicada solo puede tener versiones en borrador. Cambia el estado de la versión a ‘Borrador (draft)’ y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>이미 사용된 versionCode 입니다. 모듈의 versionCode 를 올려 다시 빌드한 뒤 업로드하세요.</source>
        <translation>Este versionCode ya se ha usado. Sube el versionCode del módulo, vuelve a compilar y súbelo.</translation>
    </message>
    <message>
        <source>AAB 업로드에는 Play 앱 서명(Play App Signing) 등록이 필요합니다. Play Console &gt; 앱 무결성에서 등록하세요.</source>
        <translation>Para subir AAB se necesita inscribirse en la firma de aplicaciones de Play (Play App Signing). Hazlo en Play Console &gt; Integridad de la aplicación.</translation>
    </message>
    <message>
        <source>AAB 가 업로드 키로 서명되지 않았습니다. Play Console 에 등록된 업로드 인증서와 서명 키스토어를 확인하세요.</source>
        <translation>El AAB no está firmado con la clave de subida. Revisa el certificado de subida registrado en Play Console y el almacén de claves de firma.</translation>
    </message>
    <message>
        <source>디버그 키로 서명된 AAB 입니다. 출시용 키스토어로 서명한 빌드를 업로드하세요.</source>
        <translation>El AAB está firmado con una clave de depuración. Sube una compilación firmada con un almacén de claves de release.</translation>
    </message>
    <message>
        <source>편집 세션이 무효화되었습니다 (다른 사용자의 커밋 또는 Play Console 변경). 잠시 후 다시 시도하세요.</source>
        <translation>La sesión de edición ya no es válida (confirmación de otro usuario o cambio en Play Console). Vuelve a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>트랙 이름을 확인하세요. 오류 메시지에 사용 가능한 트랙이 나열됩니다.</source>
        <translation>Revisa el nombre del canal. El mensaje de error lista los canales disponibles.</translation>
    </message>
    <message>
        <source>changesNotSentForReview 를 true·false 로 모두 커밋해 봤지만 받아들여지지 않았습니다. Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.</source>
        <translation>Se ha intentado confirmar con changesNotSentForReview en true y en false, pero no se ha aceptado. Revisa el estado de revisión de la app en Play Console (actualizaciones rechazadas · cambios en revisión).</translation>
    </message>
    <message>
        <source>패키지를 Play Console 에서 찾을 수 없습니다. 앱을 먼저 만들고 Play Console 에서 최소 1회 수동으로 AAB 를 업로드해야 API 업로드가 가능합니다. 패키지 이름도 확인하세요.</source>
        <translation>No se encuentra el paquete en Play Console. Crea antes la app y sube un AAB a mano en Play Console al menos una vez para poder subir por API. Revisa también el nombre de paquete.</translation>
    </message>
    <message>
        <source>서비스 계정을 Play Console &gt; 사용자 및 권한에 초대해 이 앱의 출시 권한(테스트 트랙/프로덕션)을 주고, Cloud 프로젝트에서 Google Play Android Developer API 를 사용 설정했는지 확인하세요. 새 권한은 반영까지 최대 24~48시간 걸릴 수 있습니다.</source>
        <translation>Invita a la cuenta de servicio en Play Console &gt; Usuarios y permisos con permiso de publicación para esta app (canales de prueba/producción) y comprueba que la API Google Play Android Developer está habilitada en el proyecto de Cloud. Los permisos nuevos pueden tardar hasta 24-48 horas.</translation>
    </message>
    <message>
        <source>편집 세션을 찾을 수 없습니다 (만료되었거나 다른 편집·Play Console 변경으로 무효화됨). 처음부터 다시 시도하세요.</source>
        <translation>No se encuentra la sesión de edición (ha caducado o la ha invalidado otra edición·un cambio en Play Console). Vuelve a empezar.</translation>
    </message>
    <message>
        <source>요청한 항목(업로드 세션 등)을 찾을 수 없습니다. 세션이 만료되었을 수 있으니 처음부터 다시 시도하세요.</source>
        <translation>No se encuentra el elemento solicitado (sesión de subida, etc.). Puede que la sesión haya caducado: vuelve a empezar.</translation>
    </message>
    <message>
        <source>액세스 토큰이 만료되었거나 유효하지 않습니다. 서비스 계정 키를 확인하고 다시 시도하세요.</source>
        <translation>El token de acceso ha caducado o no es válido. Revisa la clave de la cuenta de servicio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Demasiadas solicitudes. Vuelve a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>편집 세션이 다른 작업으로 무효화되었습니다. 다시 읽은 뒤 고친 내용을 적용하세요.</source>
        <translation>Otra tarea ha invalidado la sesión de edición. Vuelve a cargar y aplica tus cambios.</translation>
    </message>
    <message>
        <source>: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation type="vanished">: Google Play no ha aceptado esta imagen. Revisa la especificación de su tipo (tamaño · proporción · formato · peso).</translation>
    </message>
    <message>
        <source>Google Play 작업을 마치지 못했습니다.</source>
        <translation>No se ha podido terminar la tarea de Google Play.</translation>
    </message>
    <message>
        <source>%1 에서 적용하지 못했습니다.</source>
        <translation type="vanished">No se ha podido aplicar en %1.</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation>El nombre de paquete está vacío. Rellena el campo de nombre de paquete de arriba.</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation>Escribe un nombre para el nuevo canal de pruebas cerradas.</translation>
    </message>
    <message>
        <source>Play 편집 세션이 만료되었습니다 (만료 %1). 처음부터 다시 시도하세요.</source>
        <translation>La sesión de edición de Play ha caducado (caducó %1). Vuelve a empezar.</translation>
    </message>
    <message>
        <source>다른 Play 작업이 편집 세션을 쓰는 중입니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>Otra tarea de Play está usando la sesión de edición. Vuelve a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>No se ha podido interpretar la respuesta de Google Play. Vuelve a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>이 트랙을 찾지 못했습니다. Play Console 에서 트랙 이름을 확인하세요.</source>
        <translation>No se ha encontrado este canal. Revisa su nombre en Play Console.</translation>
    </message>
    <message>
        <source>이 트랙을 찾지 못했습니다. Play 에 있는 트랙 중에서 고르세요.</source>
        <translation>No se ha encontrado este canal. Elige uno de los canales de Play.</translation>
    </message>
    <message>
        <source>Google Play 작업을 취소했습니다.</source>
        <translation>Tarea de Google Play cancelada.</translation>
    </message>
    <message>
        <source>Google Play 가 이 앱의 변경은 바로 검토로 보내므로, 검토에 보내지 않는 커밋은 받지 않습니다. Play 설정의 「심사 자동 제출 안 함」 을 끄고 다시 하세요.</source>
        <translation>Google Play envía a revisión los cambios de esta app de inmediato, así que no acepta confirmaciones que no se envíen a revisión. Desactiva «No enviar a revisión» en los ajustes de Play y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Google Play 가 지금은 검토로 자동으로 보내지 않습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation>Ahora Google Play no envía a revisión automáticamente. En Play Console, haz clic en «Enviar cambios a revisión» en «Resumen de la publicación» (p. ej., si se rechazó una actualización).</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 받지 않았습니다. 값의 형식과 글자 수를 확인하세요.</source>
        <translation>Google Play no ha aceptado este cambio. Revisa el formato del valor y el número de caracteres.</translation>
    </message>
    <message>
        <source>이 앱에 대한 권한이 없습니다. Play Console 의 사용자 및 권한에서 서비스 계정을 확인하세요.</source>
        <translation>No hay permiso para esta app. Revisa la cuenta de servicio en Usuarios y permisos de Play Console.</translation>
    </message>
    <message>
        <source>요청한 항목을 Play 에서 찾을 수 없습니다. 패키지 이름과 편집 세션을 다시 확인하세요.</source>
        <translation>No se encuentra el elemento solicitado en Play. Vuelve a revisar el nombre de paquete y la sesión de edición.</translation>
    </message>
    <message>
        <source>Google Play 서버에 문제가 있습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>El servidor de Google Play tiene un problema. Vuelve a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>Google Play 가 이 작업을 거절했습니다.</source>
        <translation>Google Play ha rechazado esta tarea.</translation>
    </message>
    <message>
        <source>Google Play 커밋 결과를 확인하지 못했습니다. 반영되었을 수 있으니 Play Console 에서 확인하세요.</source>
        <translation>No se ha podido confirmar el resultado en Google Play. Puede que se haya aplicado: compruébalo en Play Console.</translation>
    </message>
    <message>
        <source>Google Play 응답이 늦습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Google Play tarda en responder. Vuelve a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>인터넷에 연결할 수 없습니다. 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>No se puede conectar a Internet. Comprueba la conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>네트워크 오류가 발생했습니다. 다시 시도하세요.</source>
        <translation>Se ha producido un error de red. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Google 계정 인증에 실패했습니다. </source>
        <translation>Error de autenticación de la cuenta de Google. </translation>
    </message>
    <message>
        <source>Google 계정 인증에 실패했습니다. 서비스 계정 키를 확인하세요.</source>
        <translation>Error de autenticación de la cuenta de Google. Revisa la clave de la cuenta de servicio.</translation>
    </message>
    <message>
        <source>%1 · %2: %3 / %4 자로 한도를 넘었습니다.</source>
        <translation>%1 · %2: %3 / %4 caracteres, supera el límite.</translation>
    </message>
    <message>
        <source>답변은 %1자까지 쓸 수 있습니다 (지금 %2자).</source>
        <translation>La respuesta puede tener hasta %1 caracteres (ahora %2).</translation>
    </message>
    <message>
        <source>편집에 보낸 언어: %1 · 실패: %2 · 커밋하지 않아 Google Play 에는 아무것도 반영되지 않았습니다.</source>
        <translation>Idiomas enviados en la edición: %1 · con error: %2 · no se ha confirmado, así que no ha cambiado nada en Google Play.</translation>
    </message>
    <message>
        <source>%1 · %2: 새 순서에 Google Play 에만 있는 이미지가 있어 적용하지 않았습니다. 순서를 바꾸면 이 종류의 이미지를 모두 지우고 다시 올리므로 그 이미지가 사라집니다. 이미지를 다시 담은 뒤 적용하세요.</source>
        <translation>%1 · %2: el nuevo orden incluye imágenes que solo están en Google Play; no se ha aplicado. Reordenar borra todas las imágenes de este tipo y las vuelve a subir, así que esas imágenes se perderían. Vuelve a añadirlas y aplica.</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 입력하세요.</source>
        <translation>Ya hay un canal con ese nombre. Escribe otro nombre.</translation>
    </message>
    <message>
        <source>이 리뷰가 그사이 바뀌었습니다. 리뷰를 다시 불러온 뒤 답하세요.</source>
        <translation>Esta reseña ha cambiado mientras tanto. Vuelve a cargar las reseñas y responde.</translation>
    </message>
    <message>
        <source>데이터 보안 정보를 다른 작업이 바꾸는 중입니다. 잠시 뒤 다시 올리세요.</source>
        <translation>Otra tarea está cambiando la información de Seguridad de los datos. Vuelve a subirla dentro de un momento.</translation>
    </message>
    <message>
        <source>Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 적용하지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 리뷰를 Google Play 에서 찾을 수 없습니다. 그사이 지워졌을 수 있으니 리뷰를 다시 읽으세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayAPIError</name>
    <message>
        <source>설정한 트랙을 찾지 못했습니다.</source>
        <translation>No se ha encontrado el canal configurado.</translation>
    </message>
    <message>
        <source>설정한 트랙을 찾지 못했습니다. 사용 가능한 트랙: %1</source>
        <translation>No se ha encontrado el canal configurado. Canales disponibles: %1</translation>
    </message>
    <message>
        <source>Google Play 업로드가 취소되었습니다.</source>
        <translation>Subida a Google Play cancelada.</translation>
    </message>
    <message>
        <source>Google Play API 오류 (%1)</source>
        <translation>Error de la API de Google Play (%1)</translation>
    </message>
    <message>
        <source>Google Play API 응답을 해석하지 못했습니다: %1</source>
        <translation>No se ha podido interpretar la respuesta de la API de Google Play: %1</translation>
    </message>
</context>
<context>
    <name>PlayImageTypeTile</name>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation>Hay cambios de imágenes sin aplicar</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>PlayPackageNameField</name>
    <message>
        <source>패키지 이름</source>
        <translation>Nombre de paquete</translation>
    </message>
    <message>
        <source>패키지 이름 형식을 확인하세요.</source>
        <translation>Revisa el formato del nombre de paquete.</translation>
    </message>
    <message>
        <source>예: </source>
        <translation>P. ej.: </translation>
    </message>
</context>
<context>
    <name>PlayPlanImageRow</name>
    <message>
        <source>되돌리기</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation>Deshace solo este cambio</translation>
    </message>
    <message>
        <source>새로</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>다시</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>이미지 · %1</source>
        <translation>Imágenes · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>Subir %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation>Reordenar</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation>%1 → %2 imágenes</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 이 종류를 통째로 지우고 목표 순서대로 다시 올립니다.</source>
        <translation>Play no tiene API para reordenar, así que borra todas las imágenes de este tipo y las vuelve a subir en el orden final.</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation>Orden tras aplicar</translation>
    </message>
    <message>
        <source>(이미지 없음)</source>
        <translation>(sin imágenes)</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation>Para eliminar</translation>
    </message>
</context>
<context>
    <name>PlayPublishConfig</name>
    <message>
        <source>초안</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>단계적</source>
        <translation>Por fases</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 파일을 선택하세요.</source>
        <translation>Selecciona el archivo JSON de la cuenta de servicio de Play.</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 파일을 찾을 수 없습니다: </source>
        <translation>No se encuentra el archivo JSON de la cuenta de servicio de Play: </translation>
    </message>
    <message>
        <source>Play 트랙을 입력하세요.</source>
        <translation>Escribe el canal de Play.</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다. (현재 %1)</source>
        <translation>La fracción del lanzamiento por fases debe ser mayor que 0 y menor que 1. (ahora %1)</translation>
    </message>
    <message>
        <source>Play 패키지 이름 형식을 확인하세요. (예: com.example.app)</source>
        <translation>Revisa el formato del nombre de paquete de Play. (p. ej., com.example.app)</translation>
    </message>
    <message>
        <source>changesInReviewBehavior 값을 확인하세요. (ERROR_IF_IN_REVIEW 또는 CANCEL_IN_REVIEW_AND_SUBMIT)</source>
        <translation>Revisa el valor de changesInReviewBehavior. (ERROR_IF_IN_REVIEW o CANCEL_IN_REVIEW_AND_SUBMIT)</translation>
    </message>
</context>
<context>
    <name>PlayPublisher</name>
    <message>
        <source>· 편집 세션 삭제 중… (%1)</source>
        <translation>· Eliminando la sesión de edición… (%1)</translation>
    </message>
    <message>
        <source>※ 토큰을 새로 받아야 해서 편집 삭제를 건너뜁니다 (편집은 시간이 지나면 만료됩니다).</source>
        <translation>※ Hace falta un token nuevo; se omite la eliminación de la edición (las ediciones caducan con el tiempo).</translation>
    </message>
    <message>
        <source>· Google 액세스 토큰 발급 중…</source>
        <translation>· Obteniendo un token de acceso de Google…</translation>
    </message>
    <message>
        <source>· Play 편집 세션 생성 중… (%1)</source>
        <translation>· Creando una sesión de edición de Play… (%1)</translation>
    </message>
    <message>
        <source>편집 ID(id)가 응답에 없습니다.</source>
        <translation>La respuesta no incluye el ID de la edición (id).</translation>
    </message>
    <message>
        <source>· 편집 ID: %1</source>
        <translation>· ID de la edición: %1</translation>
    </message>
    <message>
        <source> · 만료까지 약 %1분</source>
        <translation type="vanished"> · caduca en unos %1 min</translation>
    </message>
    <message>
        <source>네트워크 오류 (%1)</source>
        <translation>Error de red (%1)</translation>
    </message>
    <message>
        <source>토큰 갱신 실패 (%1)</source>
        <translation>Error al renovar el token (%1)</translation>
    </message>
    <message>
        <source>서버 오류 (%1)</source>
        <translation>Error del servidor (%1)</translation>
    </message>
    <message>
        <source>재개 가능 업로드 세션 URI(Location)가 없습니다.</source>
        <translation>No hay URI de sesión de subida reanudable (Location).</translation>
    </message>
    <message>
        <source>재개 가능 업로드가 진행되지 않습니다. (오프셋 %1 / %2)</source>
        <translation>La subida reanudable no avanza. (desplazamiento %1 / %2)</translation>
    </message>
    <message>
        <source>⚠️ 서버가 청크를 저장하지 않았습니다 — %1 지점부터 다시 보냅니다. (%2/%3)</source>
        <translation>⚠️ El servidor no ha guardado el fragmento — se reenvía desde %1. (%2/%3)</translation>
    </message>
    <message>
        <source>· 청크 %1/%2 전송 (%3 / %4)</source>
        <translation>· Enviando fragmento %1/%2 (%3 / %4)</translation>
    </message>
    <message>
        <source>⚠️ %1 — 업로드 상태를 조회해 이어서 올립니다. (%2/%3)</source>
        <translation>⚠️ %1 — se consulta el estado de la subida para continuar. (%2/%3)</translation>
    </message>
    <message>
        <source>⚠️ 업로드 상태 조회 실패 (%1) — 다시 시도합니다. (%2/%3)</source>
        <translation>⚠️ Error al consultar el estado de la subida (%1) — se vuelve a intentar. (%2/%3)</translation>
    </message>
    <message>
        <source>재개 가능 업로드가 완료 응답(200/201) 없이 끝났습니다. (다음 오프셋 %1)</source>
        <translation>La subida reanudable ha terminado sin respuesta de finalización (200/201). (siguiente desplazamiento %1)</translation>
    </message>
    <message>
        <source>Play 패키지 이름 형식을 확인하세요. (예: com.example.app)</source>
        <translation>Revisa el formato del nombre de paquete de Play. (p. ej., com.example.app)</translation>
    </message>
    <message>
        <source>Play 트랙 이름에 쓸 수 없는 문자가 있습니다: %1</source>
        <translation>El nombre del canal de Play tiene caracteres no permitidos: %1</translation>
    </message>
    <message>
        <source>· 다른 Play 편집 세션(업로드·트랙 목록)이 끝나기를 기다리는 중…</source>
        <translation>· Esperando a que termine otra sesión de edición de Play (subida·lista de canales)…</translation>
    </message>
    <message>
        <source>· 트랙 목록 확인 중…</source>
        <translation>· Comprobando la lista de canales…</translation>
    </message>
    <message>
        <source>· 사용 가능한 트랙: %1</source>
        <translation>· Canales disponibles: %1</translation>
    </message>
    <message>
        <source>· AAB 업로드 중… (%1, %2)</source>
        <translation>· Subiendo el AAB… (%1, %2)</translation>
    </message>
    <message>
        <source>단순 업로드</source>
        <translation>subida simple</translation>
    </message>
    <message>
        <source>재개 가능 업로드</source>
        <translation>subida reanudable</translation>
    </message>
    <message>
        <source>bundles.upload 응답에 versionCode 가 없습니다.</source>
        <translation>La respuesta de bundles.upload no incluye versionCode.</translation>
    </message>
    <message>
        <source>✅ AAB 업로드 완료 · versionCode %1</source>
        <translation>✅ AAB subido · versionCode %1</translation>
    </message>
    <message>
        <source>※ %1 파일이 없어 건너뜁니다: %2</source>
        <translation>※ No hay archivo %1; se omite: %2</translation>
    </message>
    <message>
        <source>· %1 업로드 중… (%2)</source>
        <translation>· Subiendo %1… (%2)</translation>
    </message>
    <message>
        <source>· %1 업로드 완료</source>
        <translation>· %1 subido</translation>
    </message>
    <message>
        <source>%1 업로드</source>
        <translation>Subida de %1</translation>
    </message>
    <message>
        <source>※ ‘변경 사항을 릴리스 노트로 사용’이 꺼져 있어 릴리스 노트 없이 배정합니다.</source>
        <translation>※ ‘Usar cambios como notas de la versión’ está desactivado; la versión se asigna sin notas.</translation>
    </message>
    <message>
        <source>· 트랙 ‘%1’에 릴리스 배정 중… (상태: %2)</source>
        <translation>· Asignando la versión al canal ‘%1’… (estado: %2)</translation>
    </message>
    <message>
        <source>· 편집 커밋 중… (changesInReviewBehavior=%1%2)</source>
        <translation>· Confirmando la edición… (changesInReviewBehavior=%1%2)</translation>
    </message>
    <message>
        <source>※ 커밋했지만 변경 사항을 검토에 보내지 않았습니다 (changesNotSentForReview=true). Play Console 에서 「검토를 위해 전송」하세요.</source>
        <translation>※ Confirmado, pero los cambios no se han enviado a revisión (changesNotSentForReview=true). Usa «Enviar cambios a revisión» en Play Console.</translation>
    </message>
    <message>
        <source>✅ Google Play 업로드 완료 · %1</source>
        <translation>✅ Subida a Google Play completada · %1</translation>
    </message>
    <message>
        <source>· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).</source>
        <translation>· La lista de canales está vacía (la app aún no está publicada).</translation>
    </message>
    <message>
        <source>✅ 사용 가능한 트랙: %1</source>
        <translation>✅ Canales disponibles: %1</translation>
    </message>
    <message>
        <source>복사: </source>
        <translation>Copiar: </translation>
    </message>
    <message>
        <source>업로드할 파일을 찾을 수 없습니다: </source>
        <translation>No se encuentra el archivo que subir: </translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다: </source>
        <translation>No se ha podido leer el archivo: </translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. Play 설정의 패키지 이름 또는 모듈의 applicationId 를 확인하세요.</source>
        <translation>El nombre de paquete está vacío. Revisa el nombre de paquete de los ajustes de Play o el applicationId del módulo.</translation>
    </message>
    <message>
        <source>Play 트랙을 입력하세요.</source>
        <translation>Escribe el canal de Play.</translation>
    </message>
    <message>
        <source>Play 편집 세션이 만료되었습니다 (만료 %1). 업로드를 처음부터 다시 시도하세요.</source>
        <translation>La sesión de edición de Play ha caducado (caducó %1). Vuelve a empezar la subida.</translation>
    </message>
    <message>
        <source>Google Play 커밋 결과를 확인하지 못했습니다 (%1). 릴리스가 이미 반영되었을 수 있으니 Play Console 에서 확인한 뒤 필요할 때만 다시 올리세요.</source>
        <translation>No se ha podido confirmar el resultado en Google Play (%1). Puede que la versión ya se haya aplicado: compruébalo en Play Console y vuelve a subirla solo si hace falta.</translation>
    </message>
    <message>
        <source>다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다. Google 은 계정당 편집 세션을 하나만 허용하니 끝난 뒤 다시 시도하세요.</source>
        <translation>Otra subida a Play (o carga de canales) está usando la sesión de edición. Google solo permite una sesión de edición por cuenta: vuelve a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>❌ Google Play API 오류 %1</source>
        <translation>❌ Error de la API de Google Play %1</translation>
    </message>
    <message>
        <source>❌ Google Play API 응답을 해석하지 못했습니다.</source>
        <translation>❌ No se ha podido interpretar la respuesta de la API de Google Play.</translation>
    </message>
    <message>
        <source>❌ 설정한 트랙을 찾지 못했습니다.</source>
        <translation>❌ No se ha encontrado el canal configurado.</translation>
    </message>
    <message>
        <source>※ 사용 가능한 트랙: %1</source>
        <translation>※ Canales disponibles: %1</translation>
    </message>
    <message>
        <source>⏹ Google Play 업로드를 취소했습니다.</source>
        <translation>⏹ Subida a Google Play cancelada.</translation>
    </message>
    <message>
        <source>⏹ 트랙 목록 불러오기를 취소했습니다.</source>
        <translation>⏹ Carga de canales cancelada.</translation>
    </message>
    <message>
        <source>⚠️ Google Play 커밋 결과를 확인하지 못했습니다.</source>
        <translation>⚠️ No se ha podido confirmar el resultado en Google Play.</translation>
    </message>
    <message>
        <source>※ 릴리스가 이미 반영되었을 수 있습니다. Play Console 에서 확인한 뒤 필요할 때만 다시 올리세요.</source>
        <translation>※ Puede que la versión ya se haya aplicado. Compruébalo en Play Console y vuelve a subirla solo si hace falta.</translation>
    </message>
    <message>
        <source>❌ 다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다.</source>
        <translation>❌ Otra subida a Play (o carga de canales) está usando la sesión de edición.</translation>
    </message>
    <message>
        <source>※ Google 은 계정당 편집 세션을 하나만 허용합니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>※ Google solo permite una sesión de edición por cuenta. Vuelve a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>❌ Play 편집 세션이 만료되었습니다 (만료 %1).</source>
        <translation>❌ La sesión de edición de Play ha caducado (caducó %1).</translation>
    </message>
    <message>
        <source>※ 업로드를 처음부터 다시 시도하세요.</source>
        <translation>※ Vuelve a empezar la subida.</translation>
    </message>
    <message>
        <source>설정대로 changesNotSentForReview=true 로 커밋했지만 받아들여지지 않았습니다 (검토에 보내는 커밋은 동의 없이 시도하지 않습니다). Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.</source>
        <translation>Se ha confirmado con changesNotSentForReview=true según los ajustes, pero no se ha aceptado (no se intenta una confirmación que envíe a revisión sin tu consentimiento). Revisa el estado de revisión de la app en Play Console (actualizaciones rechazadas · cambios en revisión).</translation>
    </message>
    <message>
        <source>· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱). 설정한 트랙 %1 그대로 사용합니다.</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>· La lista de canales está vacía (la app aún no está publicada). Se usa tal cual el canal configurado %1.</translation>
    </message>
    <message>
        <source>⚠️ changesNotSentForReview=true 로 커밋을 다시 시도합니다.</source>
        <translation>⚠️ Se vuelve a intentar la confirmación con changesNotSentForReview=true.</translation>
    </message>
    <message>
        <source>changesNotSentForReview=true 로 커밋됨</source>
        <translation>Confirmado con changesNotSentForReview=true</translation>
    </message>
    <message>
        <source>❌ 트랙 %1 찾지 못했습니다.</source>
        <translation>❌ No se ha encontrado el canal %1.</translation>
    </message>
    <message>
        <source>트랙 %1 찾지 못했습니다 · 사용 가능: %2</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>No se ha encontrado el canal %1 · disponibles: %2</translation>
    </message>
    <message>
        <source>트랙 %1 찾지 못했습니다.</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>No se ha encontrado el canal %1.</translation>
    </message>
    <message numerus="yes">
        <source> · 만료까지 약 %n분</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayServiceAccountKeyGuide</name>
    <message>
        <source>앱 정보 보기(읽기 전용)</source>
        <translation>Ver información de la aplicación (solo lectura)</translation>
    </message>
    <message>
        <source>앱 정보 관리</source>
        <translation>Gestionar presencia en Play Store</translation>
    </message>
    <message>
        <source>앱을 테스트 트랙으로 출시</source>
        <translation>Publicar aplicaciones en canales de prueba</translation>
    </message>
    <message>
        <source>프로덕션으로 출시, 기기 제외, Play 앱 서명 사용</source>
        <translation>Publicar en producción, excluir dispositivos y usar la firma de aplicaciones de Play</translation>
    </message>
    <message>
        <source>리뷰에 답하기</source>
        <translation>Responder a reseñas</translation>
    </message>
    <message>
        <source>Google Cloud 프로젝트 만들기</source>
        <translation>Crear un proyecto de Google Cloud</translation>
    </message>
    <message>
        <source>Google Cloud 콘솔 › 「프로젝트 만들기」 → 이름 정하고 「만들기」</source>
        <translation>Consola de Google Cloud › «Crear proyecto» → ponle nombre y «Crear»</translation>
    </message>
    <message>
        <source>계정은 Google Workspace 가 아니라 개인 Gmail 로 해도 됩니다. 「프로젝트 만들기」 화면에서 이름(예: vesk-play)을 정하고 만들면 됩니다.</source>
        <translation>Sirve una cuenta personal de Gmail; no hace falta Google Workspace. Pon un nombre (p. ej., vesk-play) en la página «Crear proyecto» y créalo.</translation>
    </message>
    <message>
        <source>프로젝트 만들기 열기</source>
        <translation>Abrir Crear proyecto</translation>
    </message>
    <message>
        <source>Google Play Android Developer API 사용 설정</source>
        <translation>Habilitar la API Google Play Android Developer</translation>
    </message>
    <message>
        <source>Cloud 콘솔 › API 라이브러리 › Google Play Android Developer API → 「사용」</source>
        <translation>Consola de Cloud › Biblioteca de API › Google Play Android Developer API → «Habilitar»</translation>
    </message>
    <message>
        <source>위에서 만든 프로젝트를 고른 뒤, Google Play Android Developer API 를 「사용 설정」 으로 바꿉니다. 이게 켜져 있어야 뒤 단계가 먹힙니다.</source>
        <translation>Elige el proyecto creado arriba y «Habilita» la API Google Play Android Developer. Los pasos siguientes solo funcionan si está activada.</translation>
    </message>
    <message>
        <source>API 사용 설정 열기</source>
        <translation>Abrir ajustes de la API</translation>
    </message>
    <message>
        <source>서비스 계정 만들기 → 키 형식 JSON 으로 받기</source>
        <translation>Crear una cuenta de servicio → descargar una clave JSON</translation>
    </message>
    <message>
        <source>Cloud 콘솔 › IAM 및 관리자 › 서비스 계정 → 계정 만들기 → 「키」 탭 › 키 추가 › JSON</source>
        <translation>Consola de Cloud › IAM y administración › Cuentas de servicio → Crear cuenta de servicio → pestaña «Claves» › Agregar clave › JSON</translation>
    </message>
    <message>
        <source>「서비스 계정」 에서 하나 만들고(설명: Dovenrik Play), 그 계정을 열면 「키」 탭에서 「키 추가 › JSON」 을 누릅니다. </source>
        <translation>Crea una en «Cuentas de servicio» (descripción: Dovenrik Play), ábrela y haz clic en «Agregar clave › JSON» en la pestaña «Claves». </translation>
    </message>
    <message>
        <source>2024-05-03 이후 만들어진 Workspace 조직은 `iam.disableServiceAccountKeyCreation` 정책 때문에 키 생성이 막혀 있을 수 있습니다 — 조직 관리자에게 정책부터 풀어 달라고 해야 합니다.</source>
        <translation>Las organizaciones de Workspace creadas después del 2024-05-03 pueden bloquear la creación de claves con la política `iam.disableServiceAccountKeyCreation` — pide antes al administrador de la organización que la desactive.</translation>
    </message>
    <message>
        <source>서비스 계정 열기</source>
        <translation>Abrir Cuentas de servicio</translation>
    </message>
    <message>
        <source>Play Console 에 초대하고 권한 주기</source>
        <translation>Invitarla en Play Console y darle acceso</translation>
    </message>
    <message>
        <source>Play Console › 사용자 및 권한 › 새 사용자 초대 → 서비스 계정 이메일 + 앱 권한</source>
        <translation>Play Console › Usuarios y permisos › Invitar a usuarios nuevos → correo de la cuenta de servicio + permisos de la app</translation>
    </message>
    <message>
        <source>Play Console › 「사용자 및 권한」 › 「새 사용자 초대」 에 서비스 계정의 이메일을 초대합니다. 이메일이 아니라 **계정 이름** 을 넣어도 됩니다. </source>
        <translation>Invita el correo de la cuenta de servicio en Play Console › «Usuarios y permisos» › «Invitar a usuarios nuevos». También puedes escribir el **nombre de la cuenta** en lugar del correo. </translation>
    </message>
    <message>
        <source>앱 단위 권한(Scope)으로는 쓰는 기능에 맞는 것만 고릅니다: </source>
        <translation>En los permisos de la app (ámbito), elige solo lo que necesitan las funciones que usas: </translation>
    </message>
    <message>
        <source>사용자 및 권한 열기</source>
        <translation>Abrir Usuarios y permisos</translation>
    </message>
    <message>
        <source>앱은 Play Console 에서 먼저 만들고 첫 AAB 를 직접 올리기</source>
        <translation>Crear antes la app en Play Console y subir tú el primer AAB</translation>
    </message>
    <message>
        <source>Play Console › 앱 만들기 → 첫 AAB 를 직접 업로드</source>
        <translation>Play Console › Crear aplicación → sube tú el primer AAB</translation>
    </message>
    <message>
        <source>이 API 는 앱이 Play 에 **이미 한 번** 올라간 상태여야 다룰 수 있습니다. 패키지 이름을 이 화면에서 새로 만들 수는 없으니, Play Console 에서 앱을 만들고 첫 AAB 를 직접 한 번 올린 뒤에 여기로 옵니다.</source>
        <translation>Esta API solo funciona con apps que **ya** se han subido a Play una vez. El nombre de paquete no se puede crear aquí: crea la app en Play Console, sube tú el primer AAB una vez y vuelve aquí.</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>Abrir Play Console</translation>
    </message>
    <message>
        <source>여기서 패키지 이름을 넣고 JSON 키 고르기</source>
        <translation>Escribir aquí el nombre de paquete y seleccionar la clave JSON</translation>
    </message>
    <message>
        <source>이 화면 → 패키지 이름 입력 · 받은 JSON 키 고르기</source>
        <translation>Esta pantalla → escribe el nombre de paquete · selecciona la clave JSON descargada</translation>
    </message>
    <message>
        <source>패키지 이름은 「앱 빌드」 의 applicationId 와 같아야 합니다(예: </source>
        <translation type="vanished">El nombre de paquete debe coincidir con el applicationId de «Compilación de apps» (p. ej., </translation>
    </message>
    <message>
        <source>). 그 아래에서 내려받은 .json 파일을 고르면 됩니다.</source>
        <translation type="vanished">). Después, selecciona debajo el archivo .json descargado.</translation>
    </message>
    <message>
        <source>공식 안내 보기</source>
        <translation>Ver la guía oficial</translation>
    </message>
    <message>
        <source>서비스 계정 키 만드는 방법 · 권한 위치</source>
        <translation>Cómo crear una clave de cuenta de servicio · dónde están los permisos</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>Nombre de paquete</translation>
    </message>
    <message>
        <source>단계를 누르면 자세한 설명과 바로 가는 버튼이 펼쳐집니다.</source>
        <translation>Haz clic en un paso para ver los detalles y un botón que lleva allí.</translation>
    </message>
    <message>
        <source>2023-11-13 이후 만든 개인 계정은 프로덕션에 올리기 전에 닫힌 테스트를 12명 이상에게 14일 연속 공개해야 합니다.</source>
        <translation>Las cuentas personales creadas después del 2023-11-13 deben hacer una prueba cerrada con 12 testers o más durante 14 días seguidos antes de publicar en producción.</translation>
    </message>
    <message>
        <source>Play Console 과 Cloud 프로젝트를 서로 연결하는 단계는 이제 필요 없습니다. 위 순서만 따라가면 됩니다.</source>
        <translation>Ya no hace falta vincular Play Console con el proyecto de Cloud. Basta con seguir los pasos de arriba.</translation>
    </message>
    <message>
        <source>키 파일은 비밀입니다. 팀에 공유하거나 저장소에 커밋하지 마세요 — 잃어버리면 폐기하고 새로 만들어야 합니다.</source>
        <translation>El archivo de clave es secreto. No lo compartas con el equipo ni lo confirmes en un repositorio — si lo pierdes, revócalo y crea otro.</translation>
    </message>
    <message>
        <source>단계 중 </source>
        <translation type="vanished"> pasos, </translation>
    </message>
    <message>
        <source>단계 확인됨</source>
        <translation type="vanished"> comprobados</translation>
    </message>
    <message>
        <source>패키지 이름은 「앱 빌드」 의 applicationId 와 같아야 합니다(예: %1). 그 아래에서 내려받은 .json 파일을 고르면 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreFieldEditor</name>
    <message>
        <source>되돌리기</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Google Play 에서도 바뀌었습니다.</source>
        <translation>También ha cambiado en Google Play.</translation>
    </message>
    <message>
        <source>Google Play 값 쓰기</source>
        <translation>Usar valor de Google Play</translation>
    </message>
    <message>
        <source>내가 고친 값 유지</source>
        <translation type="vanished">Conservar mi valor</translation>
    </message>
</context>
<context>
    <name>PlayStoreHistoryEntry</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴 · %1개 언어 · 이미지 %2장</source>
        <translation type="vanished">Importado de Google Play · idiomas: %1 · imágenes: %2</translation>
    </message>
    <message>
        <source>Google Play 에 저장</source>
        <translation>Guardar en Google Play</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation>Guardar y revisar en Google Play</translation>
    </message>
    <message>
        <source>검토 요청 (변경 없이)</source>
        <translation>Solicitar revisión (sin cambios)</translation>
    </message>
    <message>
        <source>Google Play 에 적용</source>
        <translation>Aplicar en Google Play</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation>Versión en el canal %1</translation>
    </message>
    <message>
        <source>리뷰에 답변 · ★%1</source>
        <translation>Respuesta a reseña · ★%1</translation>
    </message>
    <message>
        <source>%1 트랙 · %2</source>
        <translation>Canal %1 · %2</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation>Crear canal de pruebas cerradas %1</translation>
    </message>
    <message>
        <source>AAB 업로드 · %1 · versionCode %2</source>
        <translation>Subida de AAB · %1 · versionCode %2</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">Idiomas: %1</translation>
    </message>
    <message>
        <source>트랙 %1개</source>
        <translation type="vanished">Canales: %1</translation>
    </message>
    <message>
        <source>이미지 %1장</source>
        <translation type="vanished">Imágenes: %1</translation>
    </message>
    <message>
        <source>문구 %1개</source>
        <translation type="vanished">Textos: %1</translation>
    </message>
    <message>
        <source>이미지 %1개</source>
        <translation type="vanished">Imágenes: %1</translation>
    </message>
    <message>
        <source>Play 가 자동 검토를 막아 저장만 함</source>
        <translation>Solo guardado: Play ha bloqueado la revisión automática</translation>
    </message>
    <message>
        <source>검토에 보내지 않음</source>
        <translation>No enviado a revisión</translation>
    </message>
    <message numerus="yes">
        <source>Google Play 에서 가져옴 · %n개 언어 · 이미지 %1장</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>언어 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>트랙 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 %n장</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>문구 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreHomeSection</name>
    <message>
        <source>다음 할 일</source>
        <translation>Próximos pasos</translation>
    </message>
    <message>
        <source>배포 전 점검</source>
        <translation>Comprobación previa al lanzamiento</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation>Ver canales</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>활동</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>배포 없음</source>
        <translation>Nada publicado</translation>
    </message>
    <message>
        <source>이 앱에 트랙이 없습니다.</source>
        <translation>Esta app no tiene canales.</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation>Aún no hay actividad.</translation>
    </message>
</context>
<context>
    <name>PlayStoreImageGallery</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>새 파일</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Google Play 에 있음</source>
        <translation>En Google Play</translation>
    </message>
    <message>
        <source>추가 예정 (적용할 때 올림)</source>
        <translation>Se añadirá (se sube al aplicar)</translation>
    </message>
    <message>
        <source>원본 파일로 다시 올림</source>
        <translation>Se vuelve a subir desde el archivo original</translation>
    </message>
    <message>
        <source>맞춤</source>
        <translation>Ajustada</translation>
    </message>
    <message>
        <source>이 파일로 다시 올리기</source>
        <translation>Volver a subir con este archivo</translation>
    </message>
    <message>
        <source>Play 에는 스크린샷 순서 변경 API 가 없습니다. 순서를 바꾸려면 이 자리를 이 파일로 지우고 다시 올려야 합니다.</source>
        <translation>Play no tiene API para reordenar capturas. Para cambiar el orden, hay que borrar este hueco y volver a subirlo con este archivo.</translation>
    </message>
</context>
<context>
    <name>PlayStoreImagesSection</name>
    <message>
        <source>빼기 (적용할 때 Google Play 에서 지웁니다)</source>
        <translation>Quitar (se borra de Google Play al aplicar)</translation>
    </message>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation>Quitar archivo añadido</translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없거나 최대 장수입니다)</source>
        <translation>No se pueden añadir más (no es editable o se ha llegado al máximo)</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation>Suelta aquí para añadir a %1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 이미지 %3장을 모두 뺄까요?</source>
        <translation>¿Quitar las %3 imágenes de %1 · %2?</translation>
    </message>
    <message>
        <source>%1 · %2 에 담을 이미지를 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation>Selecciona las imágenes para %1 · %2 (se añaden por orden de nombre de archivo)</translation>
    </message>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation type="vanished">Imágenes PNG · JPEG (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>「적용」을 누르기 전까지는 Google Play 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>Siguen en Google Play hasta que hagas clic en «Aplicar», y «Restablecer este idioma» las recupera.</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation>Eliminar todas</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation>Restablecer este idioma</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지 변경만 Google Play 상태로 되돌립니다</source>
        <translation>Devuelve al estado de Google Play solo los cambios de imágenes de este idioma · tipo</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지를 모두 뺍니다. 「적용」을 누를 때 Google Play 에서 지웁니다.</source>
        <translation>Quita todas las imágenes de este idioma · tipo. Se borran de Google Play al hacer clic en «Aplicar».</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation>Añadir archivos…</translation>
    </message>
    <message>
        <source>격자</source>
        <translation type="vanished">Cuadrícula</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation type="vanished">Galería</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation type="vanished">Tamaño de miniatura</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation type="vanished">Arrastra para reordenar</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 지운 뒤 파일로 다시 올려야 합니다. 옮길 자리는 「이 파일로 다시 올리기」를 눌러 주세요.</source>
        <translation>Play no tiene API para reordenar, así que hay que borrar las imágenes y volver a subirlas desde archivos. En el hueco que quieras mover, haz clic en «Volver a subir con este archivo».</translation>
    </message>
    <message>
        <source>%1 파일만 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation>Solo se añaden archivos %1. También puedes arrastrarlos desde %2. Se suben al hacer clic en «Aplicar».</translation>
    </message>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation>Hay cambios de imágenes sin aplicar</translation>
    </message>
    <message>
        <source>이 패키지에는 스토어 설명(언어)이 없습니다. 이미지는 언어가 있어야 붙일 수 있습니다 — Play Console 에서 먼저 만들어 주세요.</source>
        <translation>Este paquete no tiene ficha de Play Store (idioma). Las imágenes necesitan un idioma: créalo antes en Play Console.</translation>
    </message>
    <message>
        <source>이 언어의 이미지 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 Google Play 에 반영됩니다.</source>
        <translation>Los cambios de imágenes de este idioma aún no se han enviado. Haz clic en «Aplicar», arriba a la derecha, para llevarlos a Google Play junto con el texto.</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>Capturas de pantalla %1</translation>
    </message>
    <message>
        <source>이 언어 · 종류에는 이미지가 없습니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation>No hay imágenes para este idioma · tipo. Haz clic en el marco o arrastra archivos · carpetas desde %1 para añadirlas — si el tamaño no coincide, se ajustan.</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation>Clic para ampliar · arrastra para reordenar</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation>Ampliar</translation>
    </message>
</context>
<context>
    <name>PlayStoreModel</name>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation>Capturas de pantalla de teléfono</translation>
    </message>
    <message>
        <source>TV 스크린샷</source>
        <translation>Capturas de pantalla de TV</translation>
    </message>
    <message>
        <source>Wear OS 스크린샷</source>
        <translation>Capturas de pantalla de Wear OS</translation>
    </message>
    <message>
        <source>TV 배너</source>
        <translation>Banner de TV</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>Nombre de la aplicación</translation>
    </message>
    <message>
        <source>짧은 설명</source>
        <translation>Descripción breve</translation>
    </message>
    <message>
        <source>긴 설명</source>
        <translation>Descripción completa</translation>
    </message>
    <message>
        <source>홍보 영상</source>
        <translation>Vídeo promocional</translation>
    </message>
    <message>
        <source>7인치 스크린샷</source>
        <translation>Capturas de tablet de 7 pulgadas</translation>
    </message>
    <message>
        <source>10인치 스크린샷</source>
        <translation>Capturas de tablet de 10 pulgadas</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>Gráfico de funciones</translation>
    </message>
    <message>
        <source>1:1 · 384px 이상</source>
        <translation>1:1 · 384 px o más</translation>
    </message>
    <message>
        <source>24비트 PNG 또는 JPEG · 짧은 변 320px 이상 · 긴 변 3840px 이하 · 긴 변은 짧은 변의 2배까지 · 최대 %1장</source>
        <translation type="vanished">PNG o JPEG de 24 bits · lado corto de 320 px o más · lado largo de 3840 px o menos · lado largo hasta el doble del corto · máximo %1</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG · 정사각형 384×384 이상 · 최대 %1장</source>
        <translation type="vanished">PNG o JPEG · cuadrada, 384×384 o más · máximo %1</translation>
    </message>
    <message>
        <source>PNG 512×512 · 투명 가능 · 1MB 까지 · 한 장</source>
        <translation>PNG 512×512 · admite transparencia · hasta 1 MB · una imagen</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 1024×500 · 알파 없음 · 한 장</source>
        <translation>PNG o JPEG 1024×500 · sin alfa · una imagen</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 1280×720 · 알파 없음 · 한 장</source>
        <translation>PNG o JPEG 1280×720 · sin alfa · una imagen</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>Lanzamiento por fases</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>버전 %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>연락처 이메일은 꼭 있어야 합니다.</source>
        <translation>El correo de contacto es obligatorio.</translation>
    </message>
    <message>
        <source>이메일 주소 형식이 아닙니다.</source>
        <translation>No es una dirección de correo.</translation>
    </message>
    <message>
        <source>웹사이트는 https:// 로 시작하는 주소로 적어 주세요.</source>
        <translation>Escribe el sitio web como dirección que empiece por https://.</translation>
    </message>
    <message numerus="yes">
        <source>24비트 PNG 또는 JPEG · 짧은 변 320px 이상 · 긴 변 3840px 이하 · 긴 변은 짧은 변의 2배까지 · 최대 %n장</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PNG 또는 JPEG · 정사각형 384×384 이상 · 최대 %n장</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStorePlanPanel</name>
    <message>
        <source>(비어 있음)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation>%1 · añadido</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>접기</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>적용할 변경</source>
        <translation>Cambios que aplicar</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 Google Play 와 같습니다.</source>
        <translation>No has cambiado nada. Los valores actuales coinciden con Google Play.</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>Guardar y revisar</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 바로 검토에 보냅니다</source>
        <translation>Guarda en Google Play y envía a revisión al momento</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>Abrir Play Console</translation>
    </message>
    <message>
        <source>Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보냅니다</source>
        <translation>Los cambios acumulados en Play Console se envían a revisión desde «Resumen de la publicación» en Play Console</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>Descartar todo</translation>
    </message>
    <message>
        <source>「저장 및 검토」 는 Google Play 에 저장하고 바로 검토에 보냅니다. 거부된 업데이트가 있을 때처럼 Play 가 자동 검토를 막으면 저장만 하고 알려 드립니다. Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보내세요 — Google Play API 로는 검토만 따로 보낼 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation>«Guardar y revisar» guarda en Google Play y envía a revisión al momento. Si Play bloquea la revisión automática, como cuando se ha rechazado una actualización, solo guarda y te avisa. Envía a revisión los cambios acumulados en Play Console desde «Resumen de la publicación» en Play Console — la API de Google Play no puede enviar solo la revisión. No se puede deshacer.</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>Idioma nuevo %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation>Texto %1</translation>
    </message>
    <message>
        <source>이미지 지움 %1</source>
        <translation>Imágenes eliminadas %1</translation>
    </message>
    <message>
        <source>이미지 올림 %1</source>
        <translation>Imágenes subidas %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation>Reordenado %1</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation>Idiomas: %1</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation>%1 → %2 caracteres</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>이후</source>
        <translation>Después</translation>
    </message>
</context>
<context>
    <name>PlayStoreProgressBar</name>
    <message>
        <source>%1 배포 상태</source>
        <translation>Estado de la versión %1</translation>
    </message>
    <message>
        <source>테스트 배포</source>
        <translation>Versión de prueba</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation>Versión de producción</translation>
    </message>
</context>
<context>
    <name>PlayStoreReadiness</name>
    <message>
        <source>기본 언어 설정</source>
        <translation>Idioma predeterminado</translation>
    </message>
    <message>
        <source>스토어 설명이 없음</source>
        <translation>Sin ficha de Play Store</translation>
    </message>
    <message>
        <source>모든 언어에 %1</source>
        <translation>%1 en todos los idiomas</translation>
    </message>
    <message>
        <source>언어 없음</source>
        <translation>Sin idiomas</translation>
    </message>
    <message numerus="yes">
        <source>%n개 언어</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>Gráfico de funciones</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation>Capturas de pantalla de teléfono</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation>Todos los idiomas</translation>
    </message>
    <message>
        <source>테스트 트랙 배포</source>
        <translation>Versión en canal de prueba</translation>
    </message>
    <message numerus="yes">
        <source>%n개 트랙</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적 출시 %1</source>
        <translation>Lanzamiento por fases %1</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message numerus="yes">
        <source>적용하지 않은 변경 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation>No quedan cambios</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰</source>
        <translation>Reseñas sin responder</translation>
    </message>
    <message>
        <source>아직 읽지 않음</source>
        <translation>Aún no cargado</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>올릴 버전을 고르세요.</source>
        <translation>Selecciona la versión que quieres publicar.</translation>
    </message>
    <message>
        <source>이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요.</source>
        <translation>Este paquete aún no se ha subido a esta app. Sube primero el AAB.</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.</source>
        <translation>La fracción del lanzamiento por fases debe ser mayor que 0 y menor que 1.</translation>
    </message>
    <message>
        <source>배포 중인 릴리스가 없어 중단할 것이 없습니다.</source>
        <translation>No hay ninguna versión en lanzamiento; no hay nada que detener.</translation>
    </message>
    <message>
        <source>중단할 수 있는 것은 지금 나가고 있는 versionCode %1 입니다.</source>
        <translation>Solo se puede detener el versionCode %1, que está en lanzamiento.</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation>Aplicar cambios (%1)</translation>
    </message>
    <message>
        <source>적용하면 Google Play 에 바로 반영되고, 커밋하면 검토로 나갑니다.</source>
        <translation>Al aplicar, Google Play se actualiza al momento; al confirmar, se envía a revisión.</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation>Ver cambios que aplicar</translation>
    </message>
    <message>
        <source>스토어 설명이 없습니다</source>
        <translation>Sin ficha de Play Store</translation>
    </message>
    <message>
        <source>Play 는 앱 이름 · 설명을 언어별로 하나씩 갖습니다.</source>
        <translation>Play guarda un nombre y una descripción de la app por idioma.</translation>
    </message>
    <message>
        <source>문구 쓰기</source>
        <translation>Escribir texto</translation>
    </message>
    <message>
        <source>아이콘이 없는 언어가 있습니다</source>
        <translation>Hay idiomas sin icono</translation>
    </message>
    <message>
        <source>아이콘은 언어마다 따로 올립니다.</source>
        <translation>El icono se sube por idioma.</translation>
    </message>
    <message>
        <source>이미지 보기</source>
        <translation>Ver imágenes</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다</source>
        <translation>Hay idiomas sin capturas de pantalla</translation>
    </message>
    <message>
        <source>Play 는 휴대전화 스크린샷을 언어마다 따로 받습니다.</source>
        <translation>Play recibe las capturas de teléfono por idioma.</translation>
    </message>
    <message>
        <source>긴 설명을 채우세요</source>
        <translation>Completa la descripción completa</translation>
    </message>
    <message>
        <source>비어 있는 언어가 있습니다.</source>
        <translation>Hay idiomas vacíos.</translation>
    </message>
    <message>
        <source>테스트 트랙에 배포된 것이 없습니다</source>
        <translation>No hay nada publicado en canales de prueba</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 올려 먼저 써 보세요.</source>
        <translation>Publica primero en el canal de pruebas internas para probarla.</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation>Ver canales</translation>
    </message>
    <message>
        <source>프로덕션에 배포된 것이 없습니다</source>
        <translation>No hay nada publicado en producción</translation>
    </message>
    <message>
        <source>테스트에서 확인한 버전을 프로덕션에 올리세요.</source>
        <translation>Pasa a producción una versión ya probada.</translation>
    </message>
    <message>
        <source>단계적 출시 %1 입니다</source>
        <translation>Lanzamiento por fases al %1</translation>
    </message>
    <message>
        <source>문제가 없으면 비율을 올리거나 100%로 마무리하세요.</source>
        <translation>Si todo va bien, sube el porcentaje o termina al 100%.</translation>
    </message>
    <message numerus="yes">
        <source>답하지 않은 리뷰 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>리뷰에 답하면 사용자에게 알림이 갑니다.</source>
        <translation>Al responder a una reseña, el usuario recibe un aviso.</translation>
    </message>
    <message>
        <source>리뷰 보기</source>
        <translation>Ver reseñas</translation>
    </message>
    <message>
        <source>배포된 상태입니다</source>
        <translation>Publicada</translation>
    </message>
    <message>
        <source>고친 것이 없으면 이렇게 유지됩니다.</source>
        <translation>Sigue así mientras no cambies nada.</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleasePrompts</name>
    <message>
        <source>새 언어 %1</source>
        <translation>Idioma nuevo %1</translation>
    </message>
    <message>
        <source>문구 %1개</source>
        <translation>Textos: %1</translation>
    </message>
    <message>
        <source>이미지 변경 %1종류</source>
        <translation>Cambios de imágenes en %1 tipos</translation>
    </message>
    <message>
        <source>. 저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation>. Se guarda y se envía a revisión al momento. Puede que también salgan los cambios acumulados en Play Console; revisa antes «Resumen de la publicación». No se puede deshacer.</translation>
    </message>
    <message>
        <source>%1 트랙 · versionCode %2</source>
        <translation>Canal %1 · versionCode %2</translation>
    </message>
    <message>
        <source>. 이 작업은 되돌릴 수 없으며 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation>. No se puede deshacer y puede tardar unas horas en verse.</translation>
    </message>
    <message>
        <source>저장하고 검토에 보낼까요?</source>
        <translation>¿Guardar y enviar a revisión?</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>Guardar y revisar</translation>
    </message>
    <message>
        <source>이 릴리스로 진행할까요?</source>
        <translation>¿Continuar con esta versión?</translation>
    </message>
    <message>
        <source>진행</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>고친 것을 모두 취소할까요?</source>
        <translation>¿Descartar todos los cambios?</translation>
    </message>
    <message>
        <source>문구 · 이미지 · 새 언어의 고친 내용이 Google Play 값으로 돌아갑니다.</source>
        <translation>Los cambios de texto · imágenes · idiomas nuevos vuelven a los valores de Google Play.</translation>
    </message>
    <message>
        <source>계속 고치기</source>
        <translation>Seguir editando</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>Descartar todo</translation>
    </message>
    <message>
        <source>변경 없음</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>적용할 변경 %1</source>
        <translation>Cambios que aplicar %1</translation>
    </message>
    <message>
        <source>고친 내용을 모아 보고 적용합니다 (%1)</source>
        <translation>Revisa y aplica tus cambios (%1)</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleaseView</name>
    <message>
        <source>이미지 올리는 중 %1 / %2</source>
        <translation>Subiendo imágenes %1 / %2</translation>
    </message>
    <message>
        <source>Google Play 에서 다시 읽기 (%1)</source>
        <translation>Volver a leer de Google Play (%1)</translation>
    </message>
    <message>
        <source>Google Play 에서 다시 읽기</source>
        <translation>Volver a leer de Google Play</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>Abrir Play Console</translation>
    </message>
    <message>
        <source>안내 닫기</source>
        <translation>Cerrar guía</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>고친 내용을 모두 버리고 Google Play 값으로 되돌립니다</source>
        <translation>Descarta todos los cambios y vuelve a los valores de Google Play</translation>
    </message>
    <message>
        <source>처음 등록하는 앱이면 「앱 설정」 순서 보기</source>
        <translation>¿App nueva? Ver los pasos de «Ajustes de la app»</translation>
    </message>
    <message>
        <source>Play Console 에서 새 앱을 처음 설정하는 순서를 쉬운 말로 안내합니다</source>
        <translation>Guía sencilla para configurar por primera vez una app nueva en Play Console</translation>
    </message>
    <message>
        <source>패키지 이름을 입력하세요</source>
        <translation>Escribe el nombre de paquete</translation>
    </message>
    <message>
        <source>Google Play 는 앱 이름이 아니라 패키지 이름으로 앱을 구분합니다. 「앱 빌드」의 applicationId 와 같은 이름입니다.</source>
        <translation>Google Play distingue las apps por el nombre de paquete, no por el nombre de la app. Es el mismo que el applicationId de «Compilación de apps».</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 키를 추가하세요</source>
        <translation>Añade una clave JSON de cuenta de servicio de Play</translation>
    </message>
    <message>
        <source>스토어 정보를 읽고 고치려면 Google Play 사용자 및 권한에 초대된 서비스 계정이 필요합니다. 「앱 빌드」의 Google Play 업로드 패널에서 같은 키를 고를 수 있습니다.</source>
        <translation>Para leer y editar los datos de la tienda se necesita una cuenta de servicio invitada en Usuarios y permisos de Google Play. Puedes elegir la misma clave en el panel de subida a Google Play de «Compilación de apps».</translation>
    </message>
    <message>
        <source>아직 Google Play 에서 %1 정보를 읽지 않았습니다.</source>
        <translation>Aún no se han leído de Google Play los datos de %1.</translation>
    </message>
    <message>
        <source>Google Play 에서 읽기</source>
        <translation>Leer de Google Play</translation>
    </message>
    <message>
        <source>다른 앱으로 바꿀까요?</source>
        <translation>¿Cambiar a otra app?</translation>
    </message>
    <message>
        <source>고친 내용 %1개가 저장되지 않은 채 사라집니다.</source>
        <translation>Cambios sin guardar que se perderán: %1.</translation>
    </message>
    <message>
        <source>버리고 바꾸기</source>
        <translation>Descartar y cambiar</translation>
    </message>
    <message>
        <source>그 밖의 동작</source>
        <translation>Más acciones</translation>
    </message>
    <message>
        <source>이번에 고친 것 버리기</source>
        <translation>Descartar estos cambios</translation>
    </message>
    <message>
        <source>키 설정 방법</source>
        <translation>Cómo configurar la clave</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>언어 고르기</source>
        <translation>Elegir idiomas</translation>
    </message>
    <message>
        <source>툴바의 ↻ 버튼이나 %1 같습니다</source>
        <extracomment>%1 is the shortcut with its particle: &quot;Ctrl+R 과&quot;.</extracomment>
        <translation>Igual que el botón ↻ de la barra de herramientas o %1</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewDetail</name>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation type="vanished">Elige una reseña a la izquierda.</translation>
    </message>
    <message>
        <source>개발자 답변</source>
        <translation type="vanished">Respuesta del desarrollador</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>Respondida</translation>
    </message>
    <message>
        <source>고치면 그 자리에서 다시 게시됩니다.</source>
        <translation>Si la editas, se vuelve a publicar en su sitio.</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation type="vanished">Editar respuesta</translation>
    </message>
    <message>
        <source>답변은 사용자에게 보입니다. Google Play 는 350자 안팍만 받습니다.</source>
        <translation>Las respuestas son visibles para los usuarios. Google Play admite unos 350 caracteres.</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation type="vanished">El borrador de la respuesta se guarda automáticamente.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">Cancelar</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation type="vanished">Publicar respuesta</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation type="vanished">Reseña nueva</translation>
    </message>
    <message>
        <source>좋아요 %1 · 별로 %2</source>
        <translation>%1 útiles · %2 no útiles</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation type="vanished">Aún sin responder</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation type="vanished">Publicar respuesta editada</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation type="vanished">%1 / %2 caracteres</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewFilter</name>
    <message>
        <source>전체</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>답변 안 함</source>
        <translation>Sin responder</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>Respondidas</translation>
    </message>
    <message>
        <source>최신순</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>오래된순</source>
        <translation>Más antiguas</translation>
    </message>
    <message>
        <source>별점 낮은순</source>
        <translation>Peor valoradas</translation>
    </message>
    <message>
        <source>별점 높은순</source>
        <translation>Mejor valoradas</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewsSection</name>
    <message>
        <source>(이름 없음)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>Respondida</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation type="vanished">Volver a leer</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation type="vanished">Leyendo reseñas…</translation>
    </message>
    <message>
        <source>최근 1주 동안 글이 달린 리뷰가 없습니다.</source>
        <translation>No hay reseñas con texto de la última semana.</translation>
    </message>
    <message>
        <source>Google Play API 는 최근 1주 리뷰만, 그리고 글이 있는 리뷰만 보여 줍니다. 별점만 찍은 평가는 API 에 나오지 않습니다.</source>
        <translation>La API de Google Play solo muestra reseñas de la última semana, y solo las que tienen texto. Las valoraciones con solo estrellas no aparecen en la API.</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation type="vanished">Valoración media</translation>
    </message>
    <message>
        <source>별점</source>
        <translation type="vanished">Valoración</translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="vanished">Todas</translation>
    </message>
    <message>
        <source>답변</source>
        <translation type="vanished">Respuesta</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation type="vanished">Ordenar</translation>
    </message>
    <message>
        <source>Google Play 는 프로덕션 버전의 리뷰만, 최근 1주 것만, 글이 있는 것만 보여 줍니다.</source>
        <translation>Google Play solo muestra reseñas de la versión de producción, de la última semana y con texto.</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>Marcar todas como leídas</translation>
    </message>
    <message>
        <source>리뷰 다시 읽기</source>
        <translation>Volver a leer reseñas</translation>
    </message>
    <message>
        <source>본문 · 닉네임 검색</source>
        <translation>Buscar texto · apodo</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation type="vanished">Ninguna reseña coincide.</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">Reseñas con texto: %1</translation>
    </message>
    <message>
        <source>모든 언어 (%1)</source>
        <translation>Todos los idiomas (%1)</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation type="vanished">Reseñas %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation type="vanished">Reseñas nuevas %1</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetup</name>
    <message>
        <source>개발자 계정 만들기</source>
        <translation>Crear una cuenta de desarrollador</translation>
    </message>
    <message>
        <source>Google Play 에 앱을 올리려면 먼저 Play Console 개발자 계정이 있어야 합니다. 등록비를 한 번 내고, 본인 또는 조직의 신원을 확인받습니다.</source>
        <translation>Para publicar apps en Google Play, primero necesitas una cuenta de desarrollador de Play Console. Se paga una cuota única y se verifica tu identidad o la de tu organización.</translation>
    </message>
    <message>
        <source>개인 계정 · 조직 계정</source>
        <translation>Cuenta personal · de organización</translation>
    </message>
    <message>
        <source>개인은 본인 이름으로, 회사는 조직 이름으로 만듭니다. 조직 계정은 D-U-N-S 번호가 필요합니다.</source>
        <translation>Los particulares usan su propio nombre; las empresas, el de la organización. Las cuentas de organización necesitan un número D-U-N-S.</translation>
    </message>
    <message>
        <source>D-U-N-S 번호</source>
        <translation>Número D-U-N-S</translation>
    </message>
    <message>
        <source>Dun &amp; Bradstreet 가 회사마다 주는 9자리 번호입니다. 받는 데 며칠에서 몇 주가 걸립니다.</source>
        <translation>Número de 9 cifras que Dun &amp; Bradstreet asigna a cada empresa. Conseguirlo tarda de días a semanas.</translation>
    </message>
    <message>
        <source>Google 계정 (개발용으로 따로 두기를 권장)</source>
        <translation>Cuenta de Google (se recomienda una aparte para desarrollo)</translation>
    </message>
    <message>
        <source>등록비를 낼 카드</source>
        <translation>Una tarjeta para pagar la cuota</translation>
    </message>
    <message>
        <source>신분증 (개인 계정)</source>
        <translation>Documento de identidad (cuenta personal)</translation>
    </message>
    <message>
        <source>D-U-N-S 번호 (조직 계정)</source>
        <translation>Número D-U-N-S (cuenta de organización)</translation>
    </message>
    <message>
        <source>공개할 개발자 이름</source>
        <translation>Nombre de desarrollador público</translation>
    </message>
    <message>
        <source>연락받을 이메일과 전화번호</source>
        <translation>Correo y teléfono de contacto</translation>
    </message>
    <message>
        <source>조직의 웹사이트 (조직 계정)</source>
        <translation>Sitio web de la organización (cuenta de organización)</translation>
    </message>
    <message>
        <source>신원 확인이 끝나야 앱을 만들 수 있습니다.</source>
        <translation>Solo se pueden crear apps después de verificar la identidad.</translation>
    </message>
    <message>
        <source>개발자 이름은 스토어에 공개됩니다.</source>
        <translation>El nombre de desarrollador es público en la tienda.</translation>
    </message>
    <message>
        <source>새 개인 계정은 프로덕션 전에 비공개 테스트를 거쳐야 할 수 있습니다.</source>
        <translation>Puede que las cuentas personales nuevas necesiten una prueba cerrada antes de producción.</translation>
    </message>
    <message>
        <source>계정 유형은 나중에 바꾸기 어렵습니다.</source>
        <translation>El tipo de cuenta es difícil de cambiar después.</translation>
    </message>
    <message>
        <source>계정 정보가 실제와 다르면 계정이 정지될 수 있습니다.</source>
        <translation>Si los datos de la cuenta no son reales, se puede suspender.</translation>
    </message>
    <message>
        <source>여러 사람이 쓸 때는 계정을 나누지 말고 사용자로 초대하세요.</source>
        <translation>Si trabajan varias personas, invítalas como usuarios en vez de compartir la cuenta.</translation>
    </message>
    <message>
        <source>play.google.com/console › 개발자 계정 만들기</source>
        <translation>play.google.com/console › Crear una cuenta de desarrollador</translation>
    </message>
    <message>
        <source>앱 만들기</source>
        <translation>Crear la app</translation>
    </message>
    <message>
        <source>Play Console 에서 새 앱 항목을 만듭니다. 앱 이름, 기본 언어, 앱 · 게임 구분, 무료 · 유료를 정하고 정책에 동의합니다.</source>
        <translation>Crea una app nueva en Play Console. Indica el nombre de la app, el idioma predeterminado, si es app o juego, si es gratuita o de pago, y acepta las políticas.</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>Nombre de la aplicación</translation>
    </message>
    <message>
        <source>기본 언어</source>
        <translation>Idioma predeterminado</translation>
    </message>
    <message>
        <source>앱인지 게임인지</source>
        <translation>App o juego</translation>
    </message>
    <message>
        <source>무료인지 유료인지</source>
        <translation>Gratuita o de pago</translation>
    </message>
    <message>
        <source>개발자 프로그램 정책과 미국 수출 법규 동의</source>
        <translation>Aceptar las Políticas del Programa para Desarrolladores y las leyes de exportación de EE. UU.</translation>
    </message>
    <message>
        <source>무료로 낸 앱은 나중에 유료로 바꿀 수 없습니다.</source>
        <translation>Una app publicada gratis no se puede pasar a de pago después.</translation>
    </message>
    <message>
        <source>앱 이름은 나중에 스토어 등록정보에서 바꿀 수 있습니다.</source>
        <translation>El nombre de la app se puede cambiar después en la ficha de Play Store.</translation>
    </message>
    <message>
        <source>패키지 이름은 첫 번들을 올릴 때 정해지고 다시 바꿀 수 없습니다.</source>
        <translation>El nombre de paquete se fija al subir el primer bundle y no se puede cambiar.</translation>
    </message>
    <message>
        <source>만든 앱은 지울 수 없고 보관만 할 수 있습니다.</source>
        <translation>Una app creada no se puede eliminar, solo archivar.</translation>
    </message>
    <message>
        <source>Play Console › 홈 › 앱 만들기</source>
        <translation>Play Console › Inicio › Crear aplicación</translation>
    </message>
    <message>
        <source>Play 앱 서명 · 업로드 키</source>
        <translation>Firma de aplicaciones de Play · clave de subida</translation>
    </message>
    <message>
        <source>Google Play 는 앱을 자기 앱 서명 키로 서명해 사용자에게 보냅니다. 개발자는 업로드 키로 서명한 번들을 올립니다.</source>
        <translation>Google Play firma la app con su propia clave de firma de aplicaciones antes de enviarla a los usuarios. Tú subes bundles firmados con tu clave de subida.</translation>
    </message>
    <message>
        <source>업로드 키</source>
        <translation>Clave de subida</translation>
    </message>
    <message>
        <source>개발자가 번들에 서명할 때 쓰는 키입니다. 잃어버리면 Play Console 에서 바꿀 수 있습니다.</source>
        <translation>La clave con la que firmas los bundles. Si la pierdes, se puede cambiar en Play Console.</translation>
    </message>
    <message>
        <source>앱 서명 키</source>
        <translation>Clave de firma de aplicaciones</translation>
    </message>
    <message>
        <source>Google Play 가 사용자에게 보낼 앱에 서명하는 키입니다. Google 이 보관합니다.</source>
        <translation>La clave con la que Google Play firma la app que reciben los usuarios. La guarda Google.</translation>
    </message>
    <message>
        <source>keystore (.jks · .keystore)</source>
        <translation>almacén de claves (.jks · .keystore)</translation>
    </message>
    <message>
        <source>키와 인증서를 담은 파일입니다. 비밀번호로 잠겨 있습니다.</source>
        <translation>Archivo protegido con contraseña que contiene claves y certificados.</translation>
    </message>
    <message>
        <source>지문 (SHA-1 · SHA-256)</source>
        <translation>Huella digital (SHA-1 · SHA-256)</translation>
    </message>
    <message>
        <source>인증서를 짧게 나타낸 값입니다. API 키나 로그인 설정에 등록합니다.</source>
        <translation>Valor corto que representa un certificado. Se registra en claves de API y ajustes de inicio de sesión.</translation>
    </message>
    <message>
        <source>업로드 키가 든 keystore 와 비밀번호</source>
        <translation>El almacén de claves con la clave de subida, y su contraseña</translation>
    </message>
    <message>
        <source>이미 다른 스토어에 낸 앱이면 그 앱 서명 키</source>
        <translation>Si la app ya está en otra tienda, su clave de firma de aplicaciones</translation>
    </message>
    <message>
        <source>새 앱은 Play 앱 서명을 꼭 씁니다.</source>
        <translation>Las apps nuevas deben usar la firma de aplicaciones de Play.</translation>
    </message>
    <message>
        <source>업로드 키와 비밀번호를 안전한 곳에 따로 보관하세요.</source>
        <translation>Guarda la clave de subida y su contraseña en un lugar seguro y aparte.</translation>
    </message>
    <message>
        <source>keystore 를 저장소에 올리지 마세요.</source>
        <translation>No subas el almacén de claves a un repositorio.</translation>
    </message>
    <message>
        <source>Google 로그인 · 지도 API 에는 앱 서명 키의 지문을 등록해야 합니다.</source>
        <translation>Google Sign-In · la API de Maps necesitan la huella de la clave de firma de aplicaciones.</translation>
    </message>
    <message>
        <source>업로드 키를 잃으면 Play Console 에서 재설정을 요청합니다.</source>
        <translation>Si pierdes la clave de subida, solicita un restablecimiento en Play Console.</translation>
    </message>
    <message>
        <source>앱 서명 키는 한 번 정하면 바꾸기 어렵습니다.</source>
        <translation>La clave de firma de aplicaciones es difícil de cambiar una vez fijada.</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 앱 무결성</source>
        <translation>Play Console › Probar y publicar › Integridad de la aplicación</translation>
    </message>
    <message>
        <source>첫 앱 번들 올리기</source>
        <translation>Subir el primer app bundle</translation>
    </message>
    <message>
        <source>첫 AAB 를 내부 테스트 트랙에 올리면 패키지 이름이 정해지고, 그 뒤로 API 가 앱을 찾을 수 있습니다.</source>
        <translation>Al subir el primer AAB al canal de pruebas internas se fija el nombre de paquete; después, la API ya encuentra la app.</translation>
    </message>
    <message>
        <source>AAB (Android App Bundle)</source>
        <translation>AAB (Android App Bundle)</translation>
    </message>
    <message>
        <source>Google Play 에 올리는 앱 파일 형식입니다. Play 가 기기마다 맞는 APK 를 만듭니다.</source>
        <translation>Formato de archivo de app que se sube a Google Play. Play genera el APK adecuado para cada dispositivo.</translation>
    </message>
    <message>
        <source>패키지 이름 (applicationId)</source>
        <translation>Nombre de paquete (applicationId)</translation>
    </message>
    <message>
        <source>앱을 구별하는 이름입니다. 첫 번들로 정해지고 바꿀 수 없습니다.</source>
        <translation>Nombre que identifica la app. Lo fija el primer bundle y no se puede cambiar.</translation>
    </message>
    <message>
        <source>versionCode</source>
        <translation>versionCode</translation>
    </message>
    <message>
        <source>올릴 때마다 커져야 하는 정수입니다.</source>
        <translation>Entero que debe aumentar en cada subida.</translation>
    </message>
    <message>
        <source>targetSdk</source>
        <translation>targetSdk</translation>
    </message>
    <message>
        <source>앱이 맞춘 Android 버전입니다. Google Play 가 요구하는 최소값이 해마다 오릅니다.</source>
        <translation>Versión de Android a la que se orienta la app. El mínimo que exige Google Play sube cada año.</translation>
    </message>
    <message>
        <source>업로드 키로 서명한 AAB</source>
        <translation>Un AAB firmado con la clave de subida</translation>
    </message>
    <message>
        <source>정해 둔 패키지 이름</source>
        <translation>El nombre de paquete elegido</translation>
    </message>
    <message>
        <source>versionCode 1 이상</source>
        <translation>versionCode 1 o mayor</translation>
    </message>
    <message>
        <source>요구를 채우는 targetSdk</source>
        <translation>Un targetSdk que cumpla el requisito</translation>
    </message>
    <message>
        <source>첫 번들은 Play Console 에서 직접 올려야 할 수 있습니다.</source>
        <translation>Puede que el primer bundle haya que subirlo a mano en Play Console.</translation>
    </message>
    <message>
        <source>같은 versionCode 는 다시 올릴 수 없습니다.</source>
        <translation>No se puede volver a subir el mismo versionCode.</translation>
    </message>
    <message>
        <source>디버그 서명 번들은 받지 않습니다.</source>
        <translation>No se aceptan bundles con firma de depuración.</translation>
    </message>
    <message>
        <source>targetSdk 가 낮으면 올리기가 거부됩니다.</source>
        <translation>Se rechazan las subidas con un targetSdk demasiado bajo.</translation>
    </message>
    <message>
        <source>번들은 150MB 를 넘을 수 없습니다 (자산 팩 제외).</source>
        <translation>Los bundles no pueden superar 150 MB (sin contar los paquetes de recursos).</translation>
    </message>
    <message>
        <source>내부 테스트는 검토 없이 바로 배포됩니다.</source>
        <translation>Las pruebas internas se publican al momento, sin revisión.</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 내부 테스트 › 새 버전 만들기</source>
        <translation>Play Console › Probar y publicar › Pruebas › Pruebas internas › Crear nueva versión</translation>
    </message>
    <message>
        <source>이 앱과 Play 연결</source>
        <translation>Conectar esta app con Play</translation>
    </message>
    <message>
        <source>Dovenrik 가 문구 · 이미지 · 릴리스를 Play 에 올리려면 Google Cloud 의 서비스 계정 키(JSON)를 Play Console 사용자로 초대해 두어야 합니다. 패키지 이름과 키를 넣고 「Google Play 에서 읽기」 가 되면 연결된 것입니다.</source>
        <translation>Para que Dovenrik suba textos · imágenes · versiones a Play, hay que invitar como usuario de Play Console a una clave de cuenta de servicio (JSON) de Google Cloud. Cuando «Leer de Google Play» funcione con el nombre de paquete y la clave, estará conectada.</translation>
    </message>
    <message>
        <source>서비스 계정</source>
        <translation>Cuenta de servicio</translation>
    </message>
    <message>
        <source>사람이 아니라 프로그램이 쓰는 Google 계정입니다. 비밀번호 대신 키 파일(JSON)로 로그인합니다.</source>
        <translation>Cuenta de Google que usan los programas, no las personas. Inicia sesión con un archivo de clave (JSON) en vez de una contraseña.</translation>
    </message>
    <message>
        <source>Google Cloud 프로젝트에서 Google Play Android Developer API 사용 설정</source>
        <translation>Habilitar la API Google Play Android Developer en un proyecto de Google Cloud</translation>
    </message>
    <message>
        <source>서비스 계정과 그 JSON 키</source>
        <translation>Una cuenta de servicio y su clave JSON</translation>
    </message>
    <message>
        <source>Play Console 「사용자 및 권한」 에서 서비스 계정 초대와 이 앱 권한</source>
        <translation>La cuenta de servicio invitada en «Usuarios y permisos» de Play Console, con acceso a esta app</translation>
    </message>
    <message>
        <source>첫 앱 번들을 올리기 전에는 API 가 앱을 찾지 못해 읽기가 실패합니다.</source>
        <translation>Hasta que se suba el primer app bundle, la API no encuentra la app y la lectura falla.</translation>
    </message>
    <message>
        <source>이 앱이 고치는 동안 Play Console 에서도 바꾸면 이 앱이 열어 둔 편집이 버려집니다 — 한쪽에서만 고치세요.</source>
        <translation>Si cambias algo en Play Console mientras esta app edita, se descarta la edición que tiene abierta — edita en un solo sitio.</translation>
    </message>
    <message>
        <source>Play Console › 사용자 및 권한</source>
        <translation>Play Console › Usuarios y permisos</translation>
    </message>
    <message>
        <source>개인정보처리방침</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>앱이 개인정보를 어떻게 모으고 쓰는지 적은 공개 웹페이지의 주소를 등록합니다. 모든 앱에 필요합니다.</source>
        <translation>Registra la dirección de una página web pública que explique cómo la app recoge y usa los datos personales. Todas las apps la necesitan.</translation>
    </message>
    <message>
        <source>누구나 열 수 있는 웹 주소 (PDF 가 아닌 페이지)</source>
        <translation>Una dirección web que cualquiera pueda abrir (una página, no un PDF)</translation>
    </message>
    <message>
        <source>앱과 SDK 가 모으는 데이터 목록</source>
        <translation>Los datos que recogen la app y sus SDK</translation>
    </message>
    <message>
        <source>문의 연락처</source>
        <translation>Datos de contacto</translation>
    </message>
    <message>
        <source>데이터를 모으지 않는 앱도 방침이 있어야 합니다.</source>
        <translation>Las apps que no recogen datos también necesitan una política.</translation>
    </message>
    <message>
        <source>로그인 없이 열려야 합니다.</source>
        <translation>Debe abrirse sin iniciar sesión.</translation>
    </message>
    <message>
        <source>데이터 보안 답과 내용이 맞아야 합니다.</source>
        <translation>Debe coincidir con tus respuestas de Seguridad de los datos.</translation>
    </message>
    <message>
        <source>앱 안에서도 방침을 볼 수 있게 하세요.</source>
        <translation>Haz que la política también se pueda ver dentro de la app.</translation>
    </message>
    <message>
        <source>앱 액세스 권한</source>
        <translation>Acceso a aplicaciones</translation>
    </message>
    <message>
        <source>로그인이 필요하거나 일부 기능이 잠긴 앱이면 검토자가 들어갈 방법을 적습니다.</source>
        <translation>Si la app necesita iniciar sesión o tiene funciones bloqueadas, explica cómo pueden entrar los revisores.</translation>
    </message>
    <message>
        <source>검토용 계정과 비밀번호</source>
        <translation>Una cuenta y contraseña para la revisión</translation>
    </message>
    <message>
        <source>잠긴 기능에 들어가는 방법</source>
        <translation>Cómo llegar a las funciones bloqueadas</translation>
    </message>
    <message>
        <source>계정은 만료되지 않게 두세요.</source>
        <translation>Evita que la cuenta caduque.</translation>
    </message>
    <message>
        <source>2단계 인증이 걸린 계정은 쓸 수 없습니다.</source>
        <translation>No se pueden usar cuentas con verificación en dos pasos.</translation>
    </message>
    <message>
        <source>위치 · 구독 제한이 있으면 적어 두세요.</source>
        <translation>Indica cualquier límite de ubicación · suscripción.</translation>
    </message>
    <message>
        <source>들어갈 수 없으면 검토가 거부됩니다.</source>
        <translation>Si los revisores no pueden entrar, se rechaza la revisión.</translation>
    </message>
    <message>
        <source>모든 기능이 열려 있으면 그렇다고 답합니다.</source>
        <translation>Si todas las funciones están abiertas, indícalo.</translation>
    </message>
    <message>
        <source>광고</source>
        <translation>Anuncios</translation>
    </message>
    <message>
        <source>앱에 광고가 있는지 답합니다. 스토어에 「광고 포함」 표시가 붙습니다.</source>
        <translation>Indica si la app tiene anuncios. La tienda muestra la etiqueta «Contiene anuncios».</translation>
    </message>
    <message>
        <source>앱과 SDK 가 광고를 보여 주는지</source>
        <translation>Si la app y sus SDK muestran anuncios</translation>
    </message>
    <message>
        <source>자체 홍보 배너도 광고입니다.</source>
        <translation>Los banners de autopromoción también cuentan como anuncios.</translation>
    </message>
    <message>
        <source>광고 SDK 가 들어 있으면 「예」 로 답합니다.</source>
        <translation>Si incluye un SDK de anuncios, responde «Sí».</translation>
    </message>
    <message>
        <source>답이 틀리면 정책 위반이 됩니다.</source>
        <translation>Una respuesta incorrecta es una infracción de las políticas.</translation>
    </message>
    <message>
        <source>어린이 대상 앱은 인증된 광고 SDK 만 씁니다.</source>
        <translation>Las apps para niños solo usan SDK de anuncios certificados.</translation>
    </message>
    <message>
        <source>콘텐츠 등급</source>
        <translation>Clasificación de contenido</translation>
    </message>
    <message>
        <source>설문에 답하면 나라별 연령 등급이 매겨집니다. 등급이 없으면 출시할 수 없습니다.</source>
        <translation>Al responder un cuestionario se obtienen clasificaciones por edad para cada país. Sin clasificación, la app no se puede publicar.</translation>
    </message>
    <message>
        <source>IARC</source>
        <translation>IARC</translation>
    </message>
    <message>
        <source>여러 나라의 등급 기관이 함께 쓰는 설문 방식입니다.</source>
        <translation>Cuestionario que comparten las autoridades de clasificación de muchos países.</translation>
    </message>
    <message>
        <source>GRAC</source>
        <translation>GRAC</translation>
    </message>
    <message>
        <source>한국의 게임물관리위원회입니다. 한국 등급은 IARC 설문으로 함께 받습니다.</source>
        <translation>Comité de Clasificación y Administración de Juegos de Corea. La clasificación coreana se obtiene con el cuestionario IARC.</translation>
    </message>
    <message>
        <source>연락받을 이메일</source>
        <translation>Correo de contacto</translation>
    </message>
    <message>
        <source>앱의 폭력 · 언어 · 도박 등 내용</source>
        <translation>Violencia · lenguaje · apuestas, etc., de la app</translation>
    </message>
    <message>
        <source>사용자끼리 소통하는 기능이 있는지</source>
        <translation>Si los usuarios pueden interactuar entre sí</translation>
    </message>
    <message>
        <source>새 기능이 답을 바꾸면 설문을 다시 합니다.</source>
        <translation>Repite el cuestionario si una función nueva cambia las respuestas.</translation>
    </message>
    <message>
        <source>틀린 답은 앱 삭제로 이어질 수 있습니다.</source>
        <translation>Las respuestas incorrectas pueden llevar a retirar la app.</translation>
    </message>
    <message>
        <source>등급 결과는 이메일로도 옵니다.</source>
        <translation>Los resultados de la clasificación también llegan por correo.</translation>
    </message>
    <message>
        <source>게임은 더 자세한 질문을 받습니다.</source>
        <translation>Los juegos reciben preguntas más detalladas.</translation>
    </message>
    <message>
        <source>타겟층 및 콘텐츠</source>
        <translation>Público objetivo y contenido</translation>
    </message>
    <message>
        <source>앱이 어느 연령대를 위한 것인지 고릅니다. 어린이가 포함되면 Families 정책이 적용됩니다.</source>
        <translation>Elige los grupos de edad a los que va dirigida la app. Si incluye niños, se aplica la política de Familias.</translation>
    </message>
    <message>
        <source>Families 정책</source>
        <translation>Política de Familias</translation>
    </message>
    <message>
        <source>13세 미만이 대상에 들면 지켜야 하는 규칙입니다.</source>
        <translation>Normas que hay que cumplir cuando hay menores de 13 años en el público.</translation>
    </message>
    <message>
        <source>중립 연령 확인 화면</source>
        <translation>Pantalla de edad neutral</translation>
    </message>
    <message>
        <source>나이를 유도하지 않고 묻는 화면입니다. 어린이와 어른이 함께 쓰는 앱에 씁니다.</source>
        <translation>Pantalla que pregunta la edad sin condicionar la respuesta. La usan las apps para niños y adultos.</translation>
    </message>
    <message>
        <source>대상 연령대</source>
        <translation>Grupos de edad objetivo</translation>
    </message>
    <message>
        <source>어린이에게 매력적으로 보일 수 있는지</source>
        <translation>Si puede resultar atractiva para los niños</translation>
    </message>
    <message>
        <source>광고 · 데이터 수집 방식</source>
        <translation>Cómo funcionan los anuncios · la recogida de datos</translation>
    </message>
    <message>
        <source>어린이가 포함되면 광고 SDK 와 데이터 수집이 제한됩니다.</source>
        <translation>Si incluye niños, se limitan los SDK de anuncios y la recogida de datos.</translation>
    </message>
    <message>
        <source>스토어 이미지도 대상과 맞아야 합니다.</source>
        <translation>Las imágenes de la tienda también deben ser adecuadas para el público.</translation>
    </message>
    <message>
        <source>답을 바꾸면 검토를 다시 받습니다.</source>
        <translation>Si cambias las respuestas, se vuelve a revisar.</translation>
    </message>
    <message>
        <source>어린이 대상이 아니면 그렇게 보이지 않게 하세요.</source>
        <translation>Si no es para niños, evita que lo parezca.</translation>
    </message>
    <message>
        <source>교사 추천 프로그램은 따로 신청합니다.</source>
        <translation>El programa Aprobado por profesores se solicita aparte.</translation>
    </message>
    <message>
        <source>뉴스 앱</source>
        <translation>Aplicaciones de noticias</translation>
    </message>
    <message>
        <source>앱이 뉴스 앱인지 답합니다. 뉴스 앱이면 발행처 정보를 더 적습니다.</source>
        <translation>Indica si la app es de noticias. Las apps de noticias añaden datos del editor.</translation>
    </message>
    <message>
        <source>발행처 이름과 연락처</source>
        <translation>Nombre y datos de contacto del editor</translation>
    </message>
    <message>
        <source>편집 책임자 정보</source>
        <translation>Datos del responsable editorial</translation>
    </message>
    <message>
        <source>「뉴스 및 잡지」 카테고리 앱은 신고해야 합니다.</source>
        <translation>Las apps de la categoría «Noticias y revistas» deben declararlo.</translation>
    </message>
    <message>
        <source>발행처 정보는 공개됩니다.</source>
        <translation>Los datos del editor son públicos.</translation>
    </message>
    <message>
        <source>뉴스가 아니면 「아니요」 로 답합니다.</source>
        <translation>Si no es de noticias, responde «No».</translation>
    </message>
    <message>
        <source>정보가 틀리면 앱이 삭제될 수 있습니다.</source>
        <translation>Si los datos son incorrectos, se puede retirar la app.</translation>
    </message>
    <message>
        <source>데이터 보안</source>
        <translation>Seguridad de los datos</translation>
    </message>
    <message>
        <source>앱이 어떤 사용자 데이터를 기기 밖으로 보내고 누구와 나누는지 답하는 양식입니다. 답은 스토어의 「데이터 보안」 칸에 공개됩니다. 이 단계는 이 앱에서 CSV 로 올릴 수도 있습니다.</source>
        <translation>Formulario en el que indicas qué datos de usuario envía la app fuera del dispositivo y con quién los comparte. Las respuestas se publican en la sección «Seguridad de los datos» de la tienda. Este paso también se puede subir como CSV desde esta app.</translation>
    </message>
    <message>
        <source>수집</source>
        <translation>Recogida</translation>
    </message>
    <message>
        <source>데이터가 기기 밖(서버 등)으로 나가는 것입니다.</source>
        <translation>Datos que salen del dispositivo (a un servidor, etc.).</translation>
    </message>
    <message>
        <source>공유</source>
        <translation>Compartición</translation>
    </message>
    <message>
        <source>모은 데이터를 다른 회사로 넘기는 것입니다.</source>
        <translation>Pasar los datos recogidos a otra empresa.</translation>
    </message>
    <message>
        <source>개인정보처리방침 주소 (먼저 있어야 함)</source>
        <translation>Dirección de la política de privacidad (antes es necesaria)</translation>
    </message>
    <message>
        <source>앱과 모든 SDK · 라이브러리가 모으고 나누는 데이터의 종류와 목적</source>
        <translation>Tipos y fines de los datos que recogen y comparten la app y todos sus SDK · bibliotecas</translation>
    </message>
    <message>
        <source>보낼 때 암호화하는지</source>
        <translation>Si se cifran durante la transmisión</translation>
    </message>
    <message>
        <source>계정을 만들 수 있는 앱: 앱 안의 계정 삭제 경로와 웹에서 삭제를 요청하는 링크</source>
        <translation>Apps en las que se pueden crear cuentas: un método para eliminar la cuenta desde la app y un enlace web para solicitar la eliminación</translation>
    </message>
    <message>
        <source>비공개 · 공개 테스트와 프로덕션에 있는 앱은 데이터를 모으지 않아도 꼭 채웁니다. 내부 테스트에만 있으면 채우지 않아도 됩니다.</source>
        <translation>Las apps en pruebas cerradas · abiertas y en producción deben rellenarlo aunque no recojan datos. Si solo están en pruebas internas, no hace falta.</translation>
    </message>
    <message>
        <source>외부 SDK 가 모으는 데이터도 내가 답합니다. 광고 ID 는 「기기 또는 기타 ID」 로 답합니다.</source>
        <translation>También respondes por los datos que recogen los SDK externos. El ID de publicidad cuenta como «Dispositivo u otros identificadores».</translation>
    </message>
    <message>
        <source>개인정보처리방침과 내용이 맞아야 합니다. 틀린 답은 업데이트 차단이나 삭제로 이어질 수 있습니다.</source>
        <translation>Debe coincidir con la política de privacidad. Las respuestas incorrectas pueden bloquear actualizaciones o hacer que se retire la app.</translation>
    </message>
    <message>
        <source>CSV 를 올리면 이미 적은 답이 모두 덮어써집니다. Play Console 「데이터 보안」 의 CSV 내보내기로 받은 파일을 고쳐서 쓰세요.</source>
        <translation>Subir un CSV sobrescribe todas las respuestas ya dadas. Edita el archivo que obtienes con la exportación a CSV de «Seguridad de los datos» en Play Console y súbelo.</translation>
    </message>
    <message>
        <source>API 로는 쓰기만 되고 읽을 수는 없어, 올린 결과는 Play Console 에서 확인합니다.</source>
        <translation>La API solo permite escribir, no leer, así que revisa el resultado en Play Console.</translation>
    </message>
    <message>
        <source>정부 앱</source>
        <translation>Aplicaciones gubernamentales</translation>
    </message>
    <message>
        <source>정부 기관이 만들었거나 정부를 대신하는 앱인지 답합니다.</source>
        <translation>Indica si la app la ha creado un organismo público o actúa en nombre de un gobierno.</translation>
    </message>
    <message>
        <source>정부 기관 여부</source>
        <translation>Si es un organismo público</translation>
    </message>
    <message>
        <source>기관의 승인 문서 (해당할 때)</source>
        <translation>El documento de autorización del organismo (si corresponde)</translation>
    </message>
    <message>
        <source>정부 앱이면 승인 증빙을 요구받습니다.</source>
        <translation>A las apps gubernamentales se les pide una prueba de autorización.</translation>
    </message>
    <message>
        <source>해당하지 않으면 「아니요」 로 답합니다.</source>
        <translation>Si no corresponde, responde «No».</translation>
    </message>
    <message>
        <source>금융 기능</source>
        <translation>Funciones financieras</translation>
    </message>
    <message>
        <source>대출 · 송금 · 투자 같은 금융 기능이 있는지 답합니다.</source>
        <translation>Indica si tiene funciones financieras como préstamos · transferencias · inversión.</translation>
    </message>
    <message>
        <source>앱이 제공하는 금융 기능 목록</source>
        <translation>Las funciones financieras que ofrece la app</translation>
    </message>
    <message>
        <source>필요한 인허가 정보</source>
        <translation>Las licencias necesarias</translation>
    </message>
    <message>
        <source>나라마다 요구하는 허가가 다릅니다.</source>
        <translation>Cada país exige licencias distintas.</translation>
    </message>
    <message>
        <source>금융 기능이 없으면 그렇다고 답합니다.</source>
        <translation>Si no tiene funciones financieras, indícalo.</translation>
    </message>
    <message>
        <source>건강 앱</source>
        <translation>Aplicaciones de salud</translation>
    </message>
    <message>
        <source>건강 · 피트니스 · 의료 기능이 있는지 답합니다.</source>
        <translation>Indica si tiene funciones de salud · fitness · medicina.</translation>
    </message>
    <message>
        <source>앱의 건강 관련 기능 목록</source>
        <translation>Las funciones de salud de la app</translation>
    </message>
    <message>
        <source>의료 기기에 해당하면 허가 정보가 필요합니다.</source>
        <translation>Si es un producto sanitario, hacen falta los datos de la licencia.</translation>
    </message>
    <message>
        <source>건강 데이터는 데이터 보안에도 답합니다.</source>
        <translation>Los datos de salud también se declaran en Seguridad de los datos.</translation>
    </message>
    <message>
        <source>해당하지 않으면 그렇다고 답합니다.</source>
        <translation>Si no corresponde, indícalo.</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>ID de publicidad</translation>
    </message>
    <message>
        <source>앱이 광고 ID 를 쓰는지 답합니다. targetSdk 33 이상에서 쓰면 AD_ID 권한을 선언해야 합니다.</source>
        <translation>Indica si la app usa el ID de publicidad. Si se orienta a SDK 33 o posterior y lo usa, debe declarar el permiso AD_ID.</translation>
    </message>
    <message>
        <source>AD_ID 권한</source>
        <translation>Permiso AD_ID</translation>
    </message>
    <message>
        <source>광고 ID 를 읽을 때 매니페스트에 선언하는 권한입니다.</source>
        <translation>Permiso que se declara en el manifiesto para leer el ID de publicidad.</translation>
    </message>
    <message>
        <source>앱과 SDK 가 광고 ID 를 쓰는지</source>
        <translation>Si la app y sus SDK usan el ID de publicidad</translation>
    </message>
    <message>
        <source>매니페스트의 권한 목록</source>
        <translation>La lista de permisos del manifiesto</translation>
    </message>
    <message>
        <source>광고 · 분석 SDK 가 권한을 자동으로 넣을 수 있습니다.</source>
        <translation>Los SDK de anuncios · analítica pueden añadir el permiso automáticamente.</translation>
    </message>
    <message>
        <source>권한 선언과 답이 맞아야 업로드가 됩니다.</source>
        <translation>Las subidas solo funcionan si la declaración del permiso coincide con la respuesta.</translation>
    </message>
    <message>
        <source>어린이 대상 앱은 광고 ID 를 보내면 안 됩니다.</source>
        <translation>Las apps para niños no deben enviar el ID de publicidad.</translation>
    </message>
    <message>
        <source>데이터 보안 답에도 반영합니다.</source>
        <translation>Inclúyelo también en las respuestas de Seguridad de los datos.</translation>
    </message>
    <message>
        <source>그 밖의 권한 선언</source>
        <translation>Otras declaraciones de permisos</translation>
    </message>
    <message>
        <source>민감한 권한을 쓰는 앱은 왜 필요한지 양식으로 설명합니다. 해당하는 권한이 없으면 건너뜁니다.</source>
        <translation>Las apps que usan permisos sensibles explican en un formulario por qué los necesitan. Si no usas ninguno, omite este paso.</translation>
    </message>
    <message>
        <source>권한 선언 양식</source>
        <translation>Formulario de declaración de permisos</translation>
    </message>
    <message>
        <source>민감한 권한을 쓰는 이유를 적는 Play Console 양식입니다.</source>
        <translation>Formulario de Play Console para explicar el uso de permisos sensibles.</translation>
    </message>
    <message>
        <source>사진 · 동영상 권한</source>
        <translation>Permisos de fotos · vídeos</translation>
    </message>
    <message>
        <source>기기의 사진과 동영상 전체를 읽는 권한입니다. 대부분은 사진 선택 도구로 충분합니다.</source>
        <translation>Permisos para leer todas las fotos y vídeos del dispositivo. A la mayoría de las apps les basta con el selector de fotos.</translation>
    </message>
    <message>
        <source>연락처 권한</source>
        <translation>Permiso de contactos</translation>
    </message>
    <message>
        <source>주소록을 읽는 권한입니다.</source>
        <translation>Permiso para leer la agenda.</translation>
    </message>
    <message>
        <source>포그라운드 서비스</source>
        <translation>Servicios en primer plano</translation>
    </message>
    <message>
        <source>앱이 화면 밖에서도 눈에 띄게 일하는 기능입니다. 종류마다 선언합니다.</source>
        <translation>Trabajo que la app hace de forma visible aunque no esté en pantalla. Se declara por tipo.</translation>
    </message>
    <message>
        <source>전체 화면 인텐트</source>
        <translation>Intent de pantalla completa</translation>
    </message>
    <message>
        <source>잠금 화면 위에 화면을 띄우는 기능입니다. 전화 · 알람 앱에만 허용됩니다.</source>
        <translation>Muestra una pantalla sobre la pantalla de bloqueo. Solo se permite a apps de llamadas · alarmas.</translation>
    </message>
    <message>
        <source>정확한 알람</source>
        <translation>Alarmas exactas</translation>
    </message>
    <message>
        <source>정해진 시각에 정확히 울리는 알람 권한입니다.</source>
        <translation>Permiso para alarmas que suenan a una hora exacta.</translation>
    </message>
    <message>
        <source>매니페스트의 민감한 권한 목록과 쓰는 이유</source>
        <translation>Los permisos sensibles del manifiesto y para qué se usan</translation>
    </message>
    <message>
        <source>권한을 쓰는 모습을 담은 동영상을 요구받을 수 있습니다.</source>
        <translation>Pueden pedirte un vídeo que muestre el permiso en uso.</translation>
    </message>
    <message>
        <source>필요 없는 권한은 빼는 편이 빠릅니다.</source>
        <translation>Quitar los permisos innecesarios es más rápido.</translation>
    </message>
    <message>
        <source>SDK 가 넣은 권한도 선언 대상입니다.</source>
        <translation>Los permisos que añaden los SDK también hay que declararlos.</translation>
    </message>
    <message>
        <source>선언이 거부되면 업데이트가 막힙니다.</source>
        <translation>Si se rechaza la declaración, se bloquean las actualizaciones.</translation>
    </message>
    <message>
        <source>카테고리 · 연락처</source>
        <translation>Categoría · datos de contacto</translation>
    </message>
    <message>
        <source>스토어에서 앱이 들어갈 카테고리와 태그를 고르고, 사용자에게 공개할 연락처를 적습니다. 연락처는 이 앱에서도 바꿀 수 있습니다.</source>
        <translation>Elige la categoría y las etiquetas de la app en la tienda, e indica los datos de contacto visibles para los usuarios. Los datos de contacto también se pueden cambiar en esta app.</translation>
    </message>
    <message>
        <source>앱 · 게임 구분과 카테고리 1개</source>
        <translation>App o juego, y una categoría</translation>
    </message>
    <message>
        <source>태그 최대 5개</source>
        <translation>Hasta 5 etiquetas</translation>
    </message>
    <message>
        <source>지원 이메일 (꼭), 전화번호 (선택), 웹사이트 (선택 — 강력 권장)</source>
        <translation>Correo de asistencia (obligatorio), teléfono (opcional), sitio web (opcional — muy recomendable)</translation>
    </message>
    <message>
        <source>카테고리 · 태그는 API 가 없어 Play Console 에서만 고릅니다.</source>
        <translation>La categoría · etiquetas no tienen API; se eligen solo en Play Console.</translation>
    </message>
    <message>
        <source>연락처는 스토어에 공개됩니다 — 개인 메일보다 지원용 메일을 쓰세요.</source>
        <translation>Los datos de contacto son públicos en la tienda — usa un correo de asistencia en vez de uno personal.</translation>
    </message>
    <message>
        <source>바꾼 내용이 Google Play 에 보이기까지 최대 24시간 걸립니다.</source>
        <translation>Los cambios pueden tardar hasta 24 horas en verse en Google Play.</translation>
    </message>
    <message>
        <source>「뉴스 및 잡지」 카테고리를 고르면 뉴스 앱 신고도 해야 합니다.</source>
        <translation>Si eliges la categoría «Noticias y revistas», también tienes que declarar la app de noticias.</translation>
    </message>
    <message>
        <source>태그는 앱과 분명히 관련된 것만 고릅니다.</source>
        <translation>Elige solo etiquetas claramente relacionadas con la app.</translation>
    </message>
    <message>
        <source>Play Console › 사용자 늘리기 › 앱 정보 › 스토어 설정</source>
        <translation>Play Console › Aumentar usuarios › Presencia en Play Store › Ajustes de la tienda</translation>
    </message>
    <message>
        <source>기본 스토어 등록정보</source>
        <translation>Ficha principal de Play Store</translation>
    </message>
    <message>
        <source>스토어 페이지에 보일 앱 이름 · 설명 · 아이콘 · 그래픽 이미지 · 스크린샷을 채웁니다. 이 앱의 「문구」 · 「이미지」 에서 채울 수 있습니다.</source>
        <translation>Rellena el nombre · descripciones · icono · gráfico · capturas que se ven en la página de la tienda. Puedes rellenarlos en «Texto» · «Imágenes» de esta app.</translation>
    </message>
    <message>
        <source>앱 이름 (30자)과 짧은 설명 (80자)</source>
        <translation>Nombre de la app (30 caracteres) y descripción breve (80 caracteres)</translation>
    </message>
    <message>
        <source>긴 설명 (4,000자)</source>
        <translation>Descripción completa (4000 caracteres)</translation>
    </message>
    <message>
        <source>아이콘 512 × 512 PNG 와 그래픽 이미지 1024 × 500</source>
        <translation>Icono PNG de 512 × 512 y gráfico de funciones de 1024 × 500</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷 2장 이상</source>
        <translation>2 o más capturas de pantalla de teléfono</translation>
    </message>
    <message>
        <source>이름과 설명에 순위 · 가격 홍보 문구를 넣지 마세요.</source>
        <translation>No pongas clasificaciones · promociones de precio en el nombre ni en las descripciones.</translation>
    </message>
    <message>
        <source>아이콘은 32비트 PNG, 1MB 이하입니다.</source>
        <translation>El icono es un PNG de 32 bits de 1 MB o menos.</translation>
    </message>
    <message>
        <source>스크린샷은 실제 앱 화면이어야 합니다.</source>
        <translation>Las capturas deben mostrar la app real.</translation>
    </message>
    <message>
        <source>다른 언어는 번역을 따로 추가합니다.</source>
        <translation>Las traducciones a otros idiomas se añaden aparte.</translation>
    </message>
    <message>
        <source>바꾼 내용은 검토 뒤에 보입니다.</source>
        <translation>Los cambios se ven después de la revisión.</translation>
    </message>
    <message>
        <source>그래픽 이미지에 중요한 글자를 가장자리에 두지 마세요.</source>
        <translation>No pongas texto importante en los bordes del gráfico de funciones.</translation>
    </message>
    <message>
        <source>Play Console › 사용자 늘리기 › 앱 정보 › 기본 스토어 등록정보</source>
        <translation>Play Console › Aumentar usuarios › Presencia en Play Store › Ficha principal de Play Store</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>Pruebas internas</translation>
    </message>
    <message>
        <source>최대 100명의 테스터에게 검토 없이 바로 앱을 나눠 줍니다. 이 앱의 「트랙」 에서 릴리스를 올릴 수 있습니다.</source>
        <translation>Comparte la app con hasta 100 testers al momento, sin revisión. Puedes publicar desde «Canales» en esta app.</translation>
    </message>
    <message>
        <source>테스터 이메일 목록</source>
        <translation>Lista de correos de testers</translation>
    </message>
    <message>
        <source>올릴 번들</source>
        <translation>El bundle que subir</translation>
    </message>
    <message>
        <source>내부 테스트는 몇 분 안에 배포됩니다.</source>
        <translation>Las pruebas internas se publican en minutos.</translation>
    </message>
    <message>
        <source>테스터는 초대 링크로 참여합니다.</source>
        <translation>Los testers se unen con un enlace de invitación.</translation>
    </message>
    <message>
        <source>유료 앱도 내부 테스터에게는 무료입니다.</source>
        <translation>Las apps de pago son gratis para los testers internos.</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 내부 테스트</source>
        <translation>Play Console › Probar y publicar › Pruebas › Pruebas internas</translation>
    </message>
    <message>
        <source>비공개 테스트</source>
        <translation>Pruebas cerradas</translation>
    </message>
    <message>
        <source>정한 테스터에게만 검토를 거친 앱을 배포합니다. 새 개인 계정은 프로덕션 전에 이 테스트를 거쳐야 합니다.</source>
        <translation>Publica una app revisada solo para los testers elegidos. Las cuentas personales nuevas deben pasar esta prueba antes de producción.</translation>
    </message>
    <message>
        <source>테스터 목록 또는 Google 그룹</source>
        <translation>Lista de testers o grupo de Google</translation>
    </message>
    <message>
        <source>피드백 받을 방법</source>
        <translation>Una forma de recibir comentarios</translation>
    </message>
    <message>
        <source>새 개인 계정은 테스터 12명이 14일 동안 참여해야 프로덕션을 신청할 수 있습니다.</source>
        <translation>Las cuentas personales nuevas pueden solicitar producción cuando 12 testers hayan participado durante 14 días.</translation>
    </message>
    <message>
        <source>비공개 테스트는 검토를 받습니다.</source>
        <translation>Las pruebas cerradas se revisan.</translation>
    </message>
    <message>
        <source>트랙을 여러 개 만들 수 있습니다.</source>
        <translation>Puedes crear varios canales.</translation>
    </message>
    <message>
        <source>테스터는 스토어 페이지에 리뷰를 남길 수 없습니다.</source>
        <translation>Los testers no pueden dejar reseñas en la página de la tienda.</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 비공개 테스트</source>
        <translation>Play Console › Probar y publicar › Pruebas › Pruebas cerradas</translation>
    </message>
    <message>
        <source>프로덕션 출시</source>
        <translation>Lanzamiento en producción</translation>
    </message>
    <message>
        <source>모든 사용자에게 앱을 출시합니다. 단계적 출시로 일부 사용자부터 내보낼 수 있습니다.</source>
        <translation>Publica la app para todos los usuarios. Un lanzamiento por fases puede empezar por algunos usuarios.</translation>
    </message>
    <message>
        <source>관리형 게시</source>
        <translation>Publicación gestionada</translation>
    </message>
    <message>
        <source>검토를 통과한 변경을 바로 공개하지 않고, 원할 때 게시하는 설정입니다.</source>
        <translation>Ajuste para publicar los cambios revisados cuando tú decidas, no al momento.</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>Lanzamiento por fases</translation>
    </message>
    <message>
        <source>새 버전을 사용자 일부에게 먼저 내보내고 비율을 늘려 가는 방식입니다.</source>
        <translation>Publicar una versión nueva primero para algunos usuarios e ir subiendo el porcentaje.</translation>
    </message>
    <message>
        <source>앱 콘텐츠 선언을 모두 마친 상태</source>
        <translation>Todas las declaraciones de contenido de la aplicación completadas</translation>
    </message>
    <message>
        <source>출시 국가</source>
        <translation>Países en los que publicar</translation>
    </message>
    <message>
        <source>출시 노트</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>첫 출시는 검토에 며칠 걸릴 수 있습니다.</source>
        <translation>La revisión del primer lanzamiento puede tardar días.</translation>
    </message>
    <message>
        <source>단계적 출시는 언제든 멈출 수 있습니다.</source>
        <translation>Un lanzamiento por fases se puede detener en cualquier momento.</translation>
    </message>
    <message>
        <source>멈춘 출시를 다시 이어 갈 수 있습니다.</source>
        <translation>Un lanzamiento detenido se puede reanudar.</translation>
    </message>
    <message>
        <source>되돌리려면 더 높은 versionCode 로 새 버전을 냅니다.</source>
        <translation>Para volver atrás, publica una versión nueva con un versionCode mayor.</translation>
    </message>
    <message>
        <source>관리형 게시를 켜면 검토가 끝나도 직접 게시해야 보입니다.</source>
        <translation>Con la publicación gestionada activada, los cambios revisados solo se ven cuando los publicas tú.</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 프로덕션</source>
        <translation>Play Console › Probar y publicar › Producción</translation>
    </message>
    <message>
        <source>키 파일은 비밀번호와 같습니다. 다른 사람과 나누거나 저장소에 올리지 마세요 — 이 앱은 키 내용을 %1에만 둡니다.</source>
        <translation>El archivo de clave es como una contraseña. No lo compartas ni lo subas a un repositorio — esta app guarda el contenido de la clave solo en %1.</translation>
    </message>
    <message>
        <source>시작하기 전</source>
        <translation>Antes de empezar</translation>
    </message>
    <message>
        <source>앱 콘텐츠 — 선언</source>
        <translation>Contenido de la aplicación — declaraciones</translation>
    </message>
    <message>
        <source>스토어에 보이는 정보</source>
        <translation>Lo que se ve en la tienda</translation>
    </message>
    <message>
        <source>테스트와 출시</source>
        <translation>Pruebas y lanzamiento</translation>
    </message>
    <message>
        <source>기본 언어 등록정보</source>
        <translation>Ficha principal de Play Store</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>Gráfico de funciones</translation>
    </message>
    <message numerus="yes">
        <source>스크린샷 %n장 더</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>앱 번들 %1개가 올라가 있습니다.</source>
        <translation>App bundles subidos: %1.</translation>
    </message>
    <message>
        <source>이 앱이 Google Play 에서 앱 정보를 읽었습니다 — 연결이 됐습니다.</source>
        <translation>Esta app ha leído sus datos de Google Play: la conexión funciona.</translation>
    </message>
    <message>
        <source>연락처 이메일이 있습니다. 카테고리 · 태그는 API 로 읽을 수 없어 Play Console 에서 확인하세요.</source>
        <translation>Hay un correo de contacto. La categoría y las etiquetas no se pueden leer con la API: consúltalas en Play Console.</translation>
    </message>
    <message>
        <source>남은 것: %1</source>
        <translation>Falta: %1</translation>
    </message>
    <message>
        <source>기본 언어의 앱 이름 · 설명, 아이콘, 그래픽 이미지, 스크린샷이 모두 있습니다.</source>
        <translation>El idioma predeterminado tiene nombre, descripciones, icono, gráficos y capturas.</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 릴리스가 있습니다.</source>
        <translation>El canal de pruebas internas tiene una versión.</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙(%1)에 릴리스가 있습니다.</source>
        <translation>Un canal de pruebas cerradas (%1) tiene una versión.</translation>
    </message>
    <message>
        <source>프로덕션 트랙에서 배포 중인 릴리스가 있습니다.</source>
        <translation>Hay una versión en lanzamiento en el canal de producción.</translation>
    </message>
    <message>
        <source>CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.</source>
        <translation>No es un archivo CSV. Usa el archivo exportado desde «Seguridad de los datos» en Play Console.</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupDetail</name>
    <message>
        <source>해당할 때만</source>
        <translation>Solo si corresponde</translation>
    </message>
    <message>
        <source>무엇인가요</source>
        <translation>Qué es</translation>
    </message>
    <message>
        <source>어려운 말 풀이</source>
        <translation>Términos explicados</translation>
    </message>
    <message>
        <source>준비할 것</source>
        <translation>Qué necesitas</translation>
    </message>
    <message>
        <source>유의사항 · 알아둘 것</source>
        <translation>Notas · conviene saber</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>Abrir Play Console</translation>
    </message>
    <message>
        <source>이 단계는 Play Console 의 위 위치에서 합니다</source>
        <translation>Este paso se hace en la ubicación de arriba en Play Console</translation>
    </message>
    <message>
        <source>완료로 표시</source>
        <translation>Marcar como completado</translation>
    </message>
    <message>
        <source>다음 단계</source>
        <translation>Siguiente paso</translation>
    </message>
    <message>
        <source>출처 (Google 공식 도움말)</source>
        <translation>Fuente (ayuda oficial de Google)</translation>
    </message>
    <message>
        <source>Play 가 이 단계의 상태를 알려 주지 않아 직접 표시합니다 (앱마다 따로 기억)</source>
        <translation>Play no informa del estado de este paso, así que lo marcas tú (se recuerda por app)</translation>
    </message>
    <message>
        <source>패키지 이름을 넣으면 앱마다 완료 표시를 기억합니다</source>
        <translation>Escribe un nombre de paquete para recordar los pasos completados por app</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupInApp</name>
    <message>
        <source>이 앱에서 하기</source>
        <translation>Hacerlo en esta app</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>Nombre de paquete</translation>
    </message>
    <message>
        <source>Google Play 에서 읽기</source>
        <translation>Leer de Google Play</translation>
    </message>
    <message>
        <source>「이 앱과 Play 연결」 단계에서 패키지 이름과 키를 먼저 넣으세요.</source>
        <translation>Escribe antes el nombre de paquete y la clave en el paso «Conectar esta app con Play».</translation>
    </message>
    <message>
        <source>지금 연락처 읽기</source>
        <translation>Leer datos de contacto ahora</translation>
    </message>
    <message>
        <source>이메일 (꼭)</source>
        <translation>Correo (obligatorio)</translation>
    </message>
    <message>
        <source>전화번호 (선택)</source>
        <translation>Teléfono (opcional)</translation>
    </message>
    <message>
        <source>웹사이트 (선택)</source>
        <translation>Sitio web (opcional)</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>Guardar y revisar</translation>
    </message>
    <message>
        <source>Play Console 「데이터 보안」 에서 내보낸 CSV(또는 그 형식으로 고친 파일)를 올리면 양식 전체가 그 내용으로 바뀝니다.</source>
        <translation>Al subir el CSV exportado de «Seguridad de los datos» en Play Console (o un archivo editado con ese formato), todo el formulario se sustituye por su contenido.</translation>
    </message>
    <message>
        <source>CSV 파일 고르기…</source>
        <translation>Seleccionar archivo CSV…</translation>
    </message>
    <message>
        <source>CSV 또는 텍스트 (*.csv *.txt)</source>
        <translation>CSV o texto (*.csv *.txt)</translation>
    </message>
    <message>
        <source>%1줄</source>
        <translation>Líneas: %1</translation>
    </message>
    <message>
        <source>Google Play 에 올리기</source>
        <translation>Subir a Google Play</translation>
    </message>
    <message>
        <source>문구 고치기</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>이미지 담기</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>트랙 열기</source>
        <translation>Abrir canales</translation>
    </message>
    <message>
        <source>Google Play 에서 앱을 읽은 뒤에 열 수 있습니다.</source>
        <translation>Disponible tras leer la app de Google Play.</translation>
    </message>
    <message>
        <source>연락처를 저장하고 검토에 보낼까요?</source>
        <translation>¿Guardar los datos de contacto y enviar a revisión?</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>데이터 보안을 이 CSV 로 바꿀까요?</source>
        <translation>¿Sustituir Seguridad de los datos por este CSV?</translation>
    </message>
    <message>
        <source>Play Console 의 데이터 보안 답변 전체가 이 파일 내용으로 바뀝니다. 되돌릴 수 없습니다.</source>
        <translation>Todas las respuestas de Seguridad de los datos de Play Console se sustituyen por el contenido de este archivo. No se puede deshacer.</translation>
    </message>
    <message>
        <source>올리기</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>서비스 계정 키</source>
        <translation>Clave de la cuenta de servicio</translation>
    </message>
    <message>
        <source>Google Play 스토어에 보이는 개발자 연락처가 바뀝니다. Play Console 에 쌓여 있던 변경이 함께 검토로 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation>Cambian los datos de contacto del desarrollador que se ven en Google Play. Puede que también salgan a revisión los cambios acumulados en Play Console; revisa antes «Resumen de la publicación». No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupSection</name>
    <message>
        <source>Play Console 이 새 앱에 안내하는 순서입니다. 대부분은 Google Play API 가 없어 Play Console 에서 하고, 끝나면 여기서 완료로 표시합니다.</source>
        <translation>Los pasos que Play Console sugiere para una app nueva. La mayoría no tienen API de Google Play: hazlos en Play Console y márcalos aquí como completados.</translation>
    </message>
    <message>
        <source>쓸 패키지 이름을 넣으면 앱마다 진행을 기억합니다.</source>
        <translation>Escribe el nombre de paquete que vas a usar para recordar el progreso por app.</translation>
    </message>
    <message>
        <source>완료 %1 / %2</source>
        <translation>Completados %1 / %2</translation>
    </message>
    <message>
        <source>해당할 때만</source>
        <translation>Solo si corresponde</translation>
    </message>
    <message>
        <source>앱에서</source>
        <translation>En la app</translation>
    </message>
    <message>
        <source>이 단계는 이 앱에서도 할 수 있습니다</source>
        <translation>Este paso también se puede hacer en esta app</translation>
    </message>
</context>
<context>
    <name>PlayStoreSync</name>
    <message>
        <source>%1 · %2: Google Play 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.</source>
        <translation>%1 · %2: también ha cambiado en Google Play. Elige cuál usar.</translation>
    </message>
    <message>
        <source>%1 · %2: 최대 %3장까지입니다 (지금 %4장).</source>
        <translation type="vanished">%1 · %2: máximo %3 imágenes (ahora %4).</translation>
    </message>
    <message>
        <source>%1 · %2: 순서를 바꾸려면 그 자리를 지우고 파일로 다시 올려야 합니다. 순서를 그대로 두거나 지우고 다시 추가하세요.</source>
        <translation>%1 · %2: para reordenar hay que borrar ese hueco y volver a subirlo desde un archivo. Mantén el orden o borra y vuelve a añadir.</translation>
    </message>
    <message>
        <source>새 언어 %1: %2 채워야 추가할 수 있습니다.</source>
        <extracomment>%2 is the missing fields with their particle: &quot;제목 · 간단한 설명을&quot;.</extracomment>
        <translation>Idioma nuevo %1: rellena %2 para poder añadirlo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2: 최대 %n장까지입니다 (지금 %3장).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreTextSection</name>
    <message>
        <source>충돌</source>
        <translation>Conflicto</translation>
    </message>
    <message>
        <source>초과</source>
        <translation>Demasiado largo</translation>
    </message>
    <message>
        <source>수정함</source>
        <translation>Editado</translation>
    </message>
    <message>
        <source>Google Play 의 스토어 설명은 버전과 무관하게 앱 단위로 하나씩 관리됩니다. 앱 이름 · 짧은 설명 · 긴 설명 · 홍보 영상 네 가지만 고칠 수 있습니다.</source>
        <translation>En Google Play, la ficha de Play Store es una por app, no por versión. Solo se pueden editar el nombre de la app · descripción breve · descripción completa · vídeo promocional.</translation>
    </message>
    <message>
        <source>추가를 취소합니다 (아직 Play 에 적용하지 않은 언어)</source>
        <translation>Cancela la adición (un idioma aún no aplicado en Play)</translation>
    </message>
    <message>
        <source>고른 언어의 등록정보(앱 이름 · 짧은 설명 · 긴 설명)를 채운 뒤 「적용」 하면 Google Play 에 그 언어가 생깁니다. 이미지는 언어가 생긴 뒤 그 언어로 올릴 수 있습니다.</source>
        <translation>Rellena la ficha del idioma elegido (nombre de la app · descripción breve · descripción completa) y usa «Aplicar» para crear el idioma en Google Play. Las imágenes se pueden subir en ese idioma cuando ya exista.</translation>
    </message>
</context>
<context>
    <name>PlayStoreTrackChoice</name>
    <message>
        <source>내부 테스트</source>
        <translation>Pruebas internas</translation>
    </message>
    <message>
        <source>공개 테스트</source>
        <translation>Pruebas abiertas</translation>
    </message>
    <message>
        <source>프로덕션</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>닫힌 테스트</source>
        <translation>Pruebas cerradas</translation>
    </message>
</context>
<context>
    <name>PlayStoreTrackReleasePane</name>
    <message>
        <source>트랙을 고르세요.</source>
        <translation>Elige un canal.</translation>
    </message>
    <message>
        <source>릴리스 만들기</source>
        <translation>Crear versión</translation>
    </message>
    <message>
        <source>여기서 고른 값은 실제 사용자에게 나갑니다. 반영하면 되돌릴 수 없으니 Play Console 을 먼저 확인하세요.</source>
        <translation>Lo que elijas aquí llega a usuarios reales. Una vez aplicado no se puede deshacer, así que revisa antes Play Console.</translation>
    </message>
    <message>
        <source>릴리스를 만들 트랙</source>
        <translation>Canal de la versión</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>고르세요</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>versionCode %1</source>
        <translation>versionCode %1</translation>
    </message>
    <message>
        <source>이 앱에 올라간 번들이 없습니다.</source>
        <translation>No hay bundles subidos a esta app.</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>단계적 출시 비율</source>
        <translation>Fracción del lanzamiento por fases</translation>
    </message>
    <message>
        <source>0보다 크고 1보다 작아야 합니다. 비율은 Play Console 에서도 늘릴 수 있습니다.</source>
        <translation>Debe ser mayor que 0 y menor que 1. El porcentaje también se puede subir en Play Console.</translation>
    </message>
    <message>
        <source>비우면 Play 가 정합니다</source>
        <translation>Si se deja vacío, lo decide Play</translation>
    </message>
    <message>
        <source>릴리스 이름 (선택)</source>
        <translation>Nombre de la versión (opcional)</translation>
    </message>
    <message>
        <source>이 릴리스 반영</source>
        <translation>Aplicar esta versión</translation>
    </message>
    <message>
        <source>릴리스 노트</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>iOS 의 「이 버전의 새로운 기능」에 해당합니다. Google Play 에는 버전이 없어 트랙의 릴리스에 붙습니다.</source>
        <translation>Equivale a «Novedades de esta versión» de iOS. Google Play no tiene versiones, así que van con la versión del canal.</translation>
    </message>
    <message>
        <source>릴리스 노트의 언어</source>
        <translation>Idioma de las notas de la versión</translation>
    </message>
    <message>
        <source>지금 나가고 있는 버전</source>
        <translation>Versión en lanzamiento ahora</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>중단 상태로 올리면 새 사용자에게 더 이상 배포되지 않습니다.</source>
        <translation>Si se pone en detenido, deja de llegar a usuarios nuevos.</translation>
    </message>
    <message>
        <source>트랙을 불러오면 종류별로 고를 수 있습니다.</source>
        <translation>Carga los canales para elegir por tipo.</translation>
    </message>
    <message>
        <source>이 트랙에 릴리스를 만듭니다</source>
        <translation>Crea una versión en este canal</translation>
    </message>
    <message>
        <source>편집 중</source>
        <translation>Editando</translation>
    </message>
    <message>
        <source>사용자에게 배포되지 않습니다. Play Console 에서 검토 후 배포합니다.</source>
        <translation>No llega a los usuarios. Se revisa y se lanza en Play Console.</translation>
    </message>
    <message>
        <source>비율만큼의 사용자에게만 배포하고, 나머지는 다음 단계로 넘어갑니다.</source>
        <translation>Solo llega al porcentaje de usuarios indicado; el resto, en pasos siguientes.</translation>
    </message>
    <message>
        <source>트랙의 모든 사용자에게 배포합니다.</source>
        <translation>Llega a todos los usuarios del canal.</translation>
    </message>
    <message>
        <source>더 이상 배포하지 않습니다. 이미 받은 사용자는 그대로입니다.</source>
        <translation>Deja de lanzarse. Los usuarios que ya la tienen la conservan.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>PlayStoreTracksSection</name>
    <message>
        <source>트랙</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>이 앱에 트랙이 없습니다.</source>
        <translation>Esta app no tiene canales.</translation>
    </message>
    <message>
        <source>Play Console 에서 트랙을 만들면 여기에 나타납니다.</source>
        <translation>Los canales que crees en Play Console aparecen aquí.</translation>
    </message>
    <message>
        <source>이 트랙의 릴리스 만들기</source>
        <translation>Crear una versión en este canal</translation>
    </message>
    <message>
        <source>배포 없음</source>
        <translation>Nada publicado</translation>
    </message>
    <message>
        <source>왼쪽에서 트랙을 고르세요</source>
        <translation>Elige un canal a la izquierda</translation>
    </message>
    <message>
        <source>트랙에 릴리스를 만들면 그 트랙의 사용자에게 버전이 전달됩니다. Google Play 는 심사에 내는 화면이 따로 없고, 변경을 커밋하면 검토로 나갑니다.</source>
        <translation>Una versión en un canal hace llegar esa versión a los usuarios del canal. Google Play no tiene una pantalla aparte para enviar a revisión: al confirmar los cambios, se envían a revisión.</translation>
    </message>
    <message>
        <source>이 화면에서 할 수 없는 것</source>
        <translation>Lo que no se puede hacer en esta pantalla</translation>
    </message>
    <message>
        <source>국가 지정(countryTargeting) — 프로덕션 트랙의 단계적 출시에서만 쓸 수 있습니다</source>
        <translation>Segmentación por país (countryTargeting) — solo en lanzamientos por fases del canal de producción</translation>
    </message>
    <message>
        <source>이미지 · 스크린샷 순서 변경 — 지운 뒤 파일로 다시 올려야 합니다</source>
        <translation>Reordenar imágenes · capturas — hay que borrarlas y volver a subirlas desde archivos</translation>
    </message>
    <message>
        <source>트랙을 지우는 것 — 비활성(inactive)으로 낮출 수는 있어도 되돌릴 수 없습니다</source>
        <translation>Eliminar canales — se pueden pasar a inactivos (inactive), pero no se puede deshacer</translation>
    </message>
    <message>
        <source>콘텐츠 등급 · 데이터 안전 · 앱 보호 — 전부 Play Console 전용</source>
        <translation>Clasificación de contenido · Seguridad de los datos · integridad de la app — todo solo en Play Console</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>이 앱에 올라간 번들</source>
        <translation>Bundles subidos a esta app</translation>
    </message>
    <message>
        <source>이 앱에 AAB 가 한 번도 올라간 적이 없습니다. Play 는 최소 1회 업로드된 앱만 API 로 다룰 수 있습니다 — 먼저 Play Console 에서 직접 올리세요.</source>
        <translation>Nunca se ha subido un AAB a esta app. La API de Play solo funciona con apps subidas al menos una vez — súbelo antes tú en Play Console.</translation>
    </message>
    <message>
        <source>versionCode %1</source>
        <translation>versionCode %1</translation>
    </message>
    <message>
        <source>외 %1개 더 있음</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만들기</source>
        <translation>Crear canal de pruebas cerradas</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙은 이 화면에서 바로 만들 수 있습니다. 공개 테스트 · 프로덕션은 Play 가 자동으로 만듭니다.</source>
        <translation>Los canales de pruebas cerradas se pueden crear aquí mismo. Los de pruebas abiertas · producción los crea Play.</translation>
    </message>
    <message>
        <source>새 트랙 이름 (예: QA 서버)</source>
        <translation>Nombre del canal nuevo (p. ej., servidor de QA)</translation>
    </message>
    <message>
        <source>새 트랙 이름</source>
        <translation>Nombre del canal nuevo</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>만들면 되돌릴 수 없습니다. 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 나갑니다.</source>
        <translation>No se puede deshacer. Al confirmar, también se envían a revisión los cambios pendientes acumulados en Play Console.</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙을 만들까요?</source>
        <translation>¿Crear un canal de pruebas cerradas?</translation>
    </message>
    <message>
        <source>「%1」 비공개 테스트 트랙을 만듭니다. 되돌릴 수 없으며, 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 나갑니다.</source>
        <translation>Crea el canal de pruebas cerradas «%1». No se puede deshacer y, al confirmar, también se envían a revisión los cambios pendientes acumulados en Play Console.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PortalActivityEntries</name>
    <message>
        <source>만료 %1</source>
        <translation>Caduca %1</translation>
    </message>
    <message numerus="yes">
        <source>인증서 %n개</source>
        <translation>
            <numerusform>%n certificado</numerusform>
            <numerusform>%n certificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>기기 %n대</source>
        <translation>
            <numerusform>%n dispositivo</numerusform>
            <numerusform>%n dispositivos</numerusform>
        </translation>
    </message>
    <message>
        <source>새 프로파일</source>
        <translation>Perfil nuevo</translation>
    </message>
    <message>
        <source>Apple 에서 예전 프로파일 삭제</source>
        <translation>Eliminar el perfil antiguo en Apple</translation>
    </message>
    <message>
        <source>설치한 항목이 없습니다.</source>
        <translation>No se ha instalado nada.</translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개를 설치했습니다: %1%2 · 전체는 「기록」 탭</source>
        <translation>
            <numerusform>Se ha instalado %n elemento: %1%2 · todos en la pestaña «Actividad»</numerusform>
            <numerusform>Se han instalado %n elementos: %1%2 · todos en la pestaña «Actividad»</numerusform>
        </translation>
    </message>
    <message>
        <source> · 무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다.</source>
        <translation> · Lo descargado se puede ver en la pestaña «Actividad».</translation>
    </message>
</context>
<context>
    <name>PortalDeviceList</name>
    <message>
        <source>전체</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>비활성</source>
        <translation>Desactivados</translation>
    </message>
    <message>
        <source>한 대</source>
        <translation>Un dispositivo</translation>
    </message>
    <message>
        <source>여러 대 붙여넣기</source>
        <translation>Pegar varios</translation>
    </message>
</context>
<context>
    <name>PortalProfileBrowser</name>
    <message>
        <source>팀 %1의 키를 사용 중</source>
        <translation>Se usa la clave del equipo %1</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>기록</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>Dispositivos %1</translation>
    </message>
    <message>
        <source>기록 %1</source>
        <translation>Actividad %1</translation>
    </message>
    <message>
        <source>프로파일 %1</source>
        <translation>Perfiles %1</translation>
    </message>
    <message>
        <source>받을 항목 없음</source>
        <translation>Nada que descargar</translation>
    </message>
    <message>
        <source>없는 항목 %1개 설치</source>
        <translation>Instalar %1 que faltan</translation>
    </message>
    <message>
        <source>이 키로 조회된 프로파일이 없습니다.</source>
        <translation>No se han encontrado perfiles con esta clave.</translation>
    </message>
    <message numerus="yes">
        <source>%n개 프로파일을 불러왔습니다.</source>
        <translation>
            <numerusform>Se ha cargado %n perfil.</numerusform>
            <numerusform>Se han cargado %n perfiles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>새 기기 %n대를 등록했습니다. 넣을 개발 · Ad Hoc 프로파일을 고른 뒤 「다시 만들기」를 누르세요.</source>
        <translation>
            <numerusform>Se ha registrado %n dispositivo nuevo. Elige los perfiles de desarrollo · Ad Hoc a los que añadirlo y haz clic en «Regenerar».</numerusform>
            <numerusform>Se han registrado %n dispositivos nuevos. Elige los perfiles de desarrollo · Ad Hoc a los que añadirlos y haz clic en «Regenerar».</numerusform>
        </translation>
    </message>
    <message>
        <source>프로파일 설치 중</source>
        <translation>Instalando perfiles</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>Crear perfil</translation>
    </message>
    <message>
        <source>프로파일 다시 만들기</source>
        <translation>Regenerar perfil</translation>
    </message>
    <message>
        <source>방금 설치했습니다. 다시 설치하려면 잠시 뒤에 누르세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalProfileDetail</name>
    <message>
        <source>상세</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>왼쪽에서 프로파일을 선택하세요</source>
        <translation>Selecciona un perfil a la izquierda</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>로컬</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>설치됨</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>다시 설치</source>
        <translation>Reinstalar</translation>
    </message>
    <message>
        <source>이 프로파일 설치</source>
        <translation>Instalar este perfil</translation>
    </message>
    <message>
        <source>다시 만들기 (기기 넣기 · 빼기)</source>
        <translation>Regenerar (añadir · quitar dispositivos)</translation>
    </message>
    <message>
        <source>갱신</source>
        <translation>Renovar</translation>
    </message>
    <message>
        <source>Apple 에서 지우고 같은 이름 · 번들 ID · 인증서로 새로 만듭니다 (UUID 가 바뀝니다)</source>
        <translation>Lo elimina en Apple y crea uno nuevo con el mismo nombre · ID de paquete · certificados (cambia el UUID)</translation>
    </message>
</context>
<context>
    <name>PortalProfileList</name>
    <message>
        <source>설치됨</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Caduca %1</translation>
    </message>
    <message>
        <source>갱신</source>
        <translation>Renovar</translation>
    </message>
    <message>
        <source>같은 설정으로 새로 만들어 만료일을 늘립니다</source>
        <translation>Crea uno nuevo con los mismos ajustes para ampliar la caducidad</translation>
    </message>
    <message>
        <source>이미 설치된 항목 숨기기</source>
        <translation>Ocultar elementos instalados</translation>
    </message>
    <message>
        <source>이름, 번들 ID, UUID 검색</source>
        <translation>Buscar nombre, ID de paquete, UUID</translation>
    </message>
    <message>
        <source>원격 %1 · 없음 %2</source>
        <translation>Remotos %1 · faltan %2</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>불러온 프로파일이 없습니다.
불러오기를 눌러 Apple에서 목록을 가져오세요.</source>
        <translation>No hay perfiles cargados.
Haz clic en Cargar para obtener la lista de Apple.</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.</source>
        <translation>No hay resultados.</translation>
    </message>
</context>
<context>
    <name>PortalProfilePage</name>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>Añade una clave de API de App Store Connect</translation>
    </message>
    <message>
        <source>프로파일을 받거나 만들려면 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요.</source>
        <translation>Para descargar o crear perfiles se necesita una clave de API. Añade una en «Claves de API», en el menú de abajo.</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>Gestionar claves de API</translation>
    </message>
    <message>
        <source>새 프로파일</source>
        <translation>Nuevo perfil</translation>
    </message>
    <message>
        <source>이름 · 종류 · 번들 ID · 인증서 · 기기를 골라 새 프로파일을 만듭니다</source>
        <translation>Elige un nombre · tipo · ID de paquete · certificados · dispositivos para crear un perfil</translation>
    </message>
    <message>
        <source>불러오기</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>PortalSheet</name>
    <message>
        <source>만료일 모름</source>
        <translation>Caducidad desconocida</translation>
    </message>
    <message>
        <source>%1 만료 · 고를 수 없음</source>
        <translation>Caduca %1 · no seleccionable</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Caduca %1</translation>
    </message>
    <message>
        <source>+ 추가</source>
        <translation>+ Añadido</translation>
    </message>
    <message>
        <source>− 빠짐</source>
        <translation>− Quitado</translation>
    </message>
    <message>
        <source>− 빼기</source>
        <translation>− Quitar</translation>
    </message>
    <message>
        <source>%1 있음</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>Clave %1</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>· 실행: %1</source>
        <translation>· Ejecutar: %1</translation>
    </message>
    <message>
        <source>※ 프로세스가 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다</source>
        <translation>※ El proceso ha terminado, pero su canal de salida sigue abierto; no se espera al resto de la salida</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>Error al ejecutar el proceso: %1</translation>
    </message>
    <message>
        <source>⚠️ %1 시그널 %2 끝났습니다 (종료 코드 %3)</source>
        <extracomment>%1 is the tool and %2 the signal&apos;s number, each with its particle: &quot;gradle 이&quot;, &quot;9 로&quot;.</extracomment>
        <translation>⚠️ %1 ha terminado por la señal %2 (código de salida %3)</translation>
    </message>
    <message>
        <source>%1 %2초 안에 끝나지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcodebuild 가&quot;.</extracomment>
        <translation type="vanished">%1 no ha terminado en %2 s y se ha detenido</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 안에 끝나지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcodebuild 가&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileCertKind</name>
    <message>
        <source>와일드카드</source>
        <translation>Comodín</translation>
    </message>
</context>
<context>
    <name>ProfileCompareView</name>
    <message>
        <source>차이 없음</source>
        <translation>Sin diferencias</translation>
    </message>
    <message>
        <source>다른 항목 %1 · 기기 ±%2 · 인증서 ±%3 · 엔타이틀먼트 %4</source>
        <translation>%1 diferencias · dispositivos ±%2 · certificados ±%3 · entitlements %4</translation>
    </message>
    <message>
        <source>프로파일 비교</source>
        <translation>Comparar perfiles</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>상세를 읽는 중…</source>
        <translation>Leyendo detalles…</translation>
    </message>
    <message>
        <source>두 프로파일의 상세를 읽지 못했습니다.</source>
        <translation>No se han podido leer los detalles de los dos perfiles.</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>항목</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>기기 UDID</source>
        <translation>UDID de dispositivos</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>Certificados</translation>
    </message>
    <message>
        <source>양쪽 모두 없음</source>
        <translation>Ninguno tiene</translation>
    </message>
    <message>
        <source>양쪽 동일 · %1개</source>
        <translation type="vanished">Igual en los dos · %1</translation>
    </message>
    <message>
        <source>A 에만</source>
        <translation>Solo en A</translation>
    </message>
    <message>
        <source>둘 다</source>
        <translation>En los dos</translation>
    </message>
    <message>
        <source>B 에만</source>
        <translation>Solo en B</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>%1개를 줄바꿈으로 복사</source>
        <translation>Copiar %1, uno por línea</translation>
    </message>
    <message>
        <source>엔타이틀먼트</source>
        <translation>Entitlements</translation>
    </message>
    <message>
        <source>변경됨</source>
        <translation>Cambiado</translation>
    </message>
    <message>
        <source>동일</source>
        <translation>Igual</translation>
    </message>
    <message numerus="yes">
        <source>양쪽 동일 · %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileDetailPane</name>
    <message>
        <source>예</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>No</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="vanished">Caducado</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>비교 %1</source>
        <translation>Comparar %1</translation>
    </message>
    <message>
        <source>비교 대상 %1 에서 빼기</source>
        <translation>Quitar de la comparación %1</translation>
    </message>
    <message>
        <source>비교</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>이 파일만 삭제</source>
        <translation>Eliminar solo este archivo</translation>
    </message>
    <message>
        <source>비교 대상으로 고르기 (먼저 고른 A 가 빠집니다)</source>
        <translation>Elegir para comparar (se quita A, el primero elegido)</translation>
    </message>
    <message>
        <source>비교 대상으로 고르기 (최대 2개)</source>
        <translation>Elegir para comparar (máximo 2)</translation>
    </message>
    <message>
        <source>상세</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>기기 %1 · 인증서 %2 · 엔타이틀먼트 %3</source>
        <translation>Dispositivos %1 · certificados %2 · entitlements %3</translation>
    </message>
    <message>
        <source>상세를 읽는 중…</source>
        <translation>Leyendo detalles…</translation>
    </message>
    <message>
        <source>상세를 읽지 못했습니다.</source>
        <translation>No se han podido leer los detalles.</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>%1일</source>
        <translation type="vanished">%1 días</translation>
    </message>
    <message>
        <source>Xcode 관리</source>
        <translation>Gestionado por Xcode</translation>
    </message>
    <message>
        <source>DER 포함</source>
        <translation>Incluye DER</translation>
    </message>
    <message>
        <source>기기 · 모든 기기</source>
        <translation>Dispositivos · todos los dispositivos</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>Dispositivos %1</translation>
    </message>
    <message>
        <source>UDID 복사</source>
        <translation>Copiar UDID</translation>
    </message>
    <message>
        <source>UDID %1개를 줄바꿈으로 복사</source>
        <translation>Copiar %1 UDID, uno por línea</translation>
    </message>
    <message>
        <source>기기 목록 없이 모든 기기에서 동작합니다.</source>
        <translation>Funciona en todos los dispositivos, sin lista de dispositivos.</translation>
    </message>
    <message>
        <source>등록된 기기가 없습니다.</source>
        <translation>No hay dispositivos registrados.</translation>
    </message>
    <message>
        <source>인증서 %1</source>
        <translation>Certificados %1</translation>
    </message>
    <message>
        <source>인증서를 읽지 못했습니다.</source>
        <translation>No se han podido leer los certificados.</translation>
    </message>
    <message>
        <source>(이름 없음)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>
일련번호 </source>
        <translation>
Número de serie </translation>
    </message>
    <message>
        <source>SHA-1 복사</source>
        <translation>Copiar SHA-1</translation>
    </message>
    <message>
        <source>SHA-256 복사</source>
        <translation>Copiar SHA-256</translation>
    </message>
    <message>
        <source>엔타이틀먼트 %1</source>
        <translation>Entitlements %1</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>엔타이틀먼트가 없습니다.</source>
        <translation>No hay entitlements.</translation>
    </message>
    <message numerus="yes">
        <source>%n일</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>모든 기기</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>No</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>기기 수</source>
        <translation>Número de dispositivos</translation>
    </message>
    <message>
        <source>인증서 수</source>
        <translation>Número de certificados</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Xcode 관리</source>
        <translation>Gestionado por Xcode</translation>
    </message>
</context>
<context>
    <name>ProfileLibrary</name>
    <message>
        <source>전체</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>신규</source>
        <translation>Nuevos</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>Válidos</translation>
    </message>
    <message>
        <source>곧 만료</source>
        <translation>Caducan pronto</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>Caducados</translation>
    </message>
    <message>
        <source>중복</source>
        <translation>Duplicados</translation>
    </message>
</context>
<context>
    <name>ProfileLibraryController</name>
    <message>
        <source>상세 %1개를 읽었습니다 · 읽지 못한 파일 %2개</source>
        <translation type="vanished">Detalles leídos: %1 · archivos no leídos: %2</translation>
    </message>
    <message>
        <source>상세 %1개를 읽었습니다. 기기 UDID 로도 검색할 수 있습니다.</source>
        <translation>Detalles leídos: %1. También puedes buscar por UDID de dispositivo.</translation>
    </message>
    <message>
        <source>파일에서 추가</source>
        <translation>Añadir desde archivo</translation>
    </message>
    <message>
        <source>고른 폴더에 프로파일(.mobileprovision)이 없습니다.</source>
        <translation>No hay perfiles (.mobileprovision) en la carpeta elegida.</translation>
    </message>
    <message>
        <source>추가됨 · %1</source>
        <translation>Añadido · %1</translation>
    </message>
    <message>
        <source>추가됨 · %1개</source>
        <translation type="vanished">Añadidos · %1 perfiles</translation>
    </message>
    <message>
        <source>삭제됨 · 1개 프로파일 (%1개 파일)</source>
        <translation type="vanished">Eliminado · 1 perfil (archivos: %1)</translation>
    </message>
    <message>
        <source>삭제됨 · %1개 프로파일 (%2개 파일)</source>
        <translation type="vanished">Eliminados · %1 perfiles (archivos: %2)</translation>
    </message>
    <message>
        <source>프로파일 파일을 읽지 못했습니다: %1</source>
        <translation>No se ha podido leer el archivo del perfil: %1</translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation type="vanished"> y %1 más</translation>
    </message>
    <message>
        <source>파일 %1개를 추가하지 못했습니다: %2</source>
        <translation>No se han podido añadir %1 archivos: %2</translation>
    </message>
    <message numerus="yes">
        <source>상세 %1개를 읽었습니다 · 읽지 못한 파일 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>추가됨 · %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>삭제됨 · 1개 프로파일 (%n개 파일)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>삭제됨 · %n개 프로파일 (%1개 파일)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileLibraryView</name>
    <message>
        <source>프로파일 폴더 선택…</source>
        <translation>Seleccionar carpeta de perfiles…</translation>
    </message>
    <message>
        <source>신규: 최근 %1일 안에 만든 프로파일 (생성일 기준)
중복: 같은 팀 · 같은 앱 ID · 같은 종류의 프로파일이 2개 이상</source>
        <translation type="vanished">Nuevos: perfiles creados en los últimos %1 días (por fecha de creación)
Duplicados: 2 o más perfiles del mismo equipo · App ID · tipo</translation>
    </message>
    <message>
        <source>이름, 번들 ID, Team, UUID, 기기 UDID</source>
        <translation>Nombre, ID de paquete, Team, UUID, UDID de dispositivo</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>인증서 종류</source>
        <translation>Tipo de certificado</translation>
    </message>
    <message>
        <source>전체 선택</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>선택된 패키지를 모두 삭제</source>
        <translation>Eliminar todos los paquetes seleccionados</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>곧 만료 %1</source>
        <translation>Caduca pronto %1</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>Caducado</translation>
    </message>
    <message>
        <source>신규</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>패키지 %1 · 프로파일 %2</source>
        <translation>Paquetes %1 · perfiles %2</translation>
    </message>
    <message>
        <source>설치된 프로파일이 없습니다.
추가하거나 파일을 끌어다 놓으세요.</source>
        <translation>No hay perfiles instalados.
Añade alguno o arrastra archivos aquí.</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.
기기 UDID 는 상세를 읽은 프로파일에서만 찾습니다.
상세를 읽는 중입니다. 잠시 뒤 다시 확인하세요.</source>
        <translation>No hay resultados.
Los UDID de dispositivos solo se buscan en los perfiles cuyos detalles se han leído.
Se están leyendo los detalles. Vuelve a comprobarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.</source>
        <translation>No hay resultados.</translation>
    </message>
    <message>
        <source>%1
%2

설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation>%1
%2

Se quita de los archivos instalados. No se puede deshacer.</translation>
    </message>
    <message>
        <source>선택한 %1개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="vanished">Se quitan de los archivos instalados los %1 perfiles seleccionados. No se puede deshacer.</translation>
    </message>
    <message>
        <source>선택한 %1개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="vanished">Se quitan los %1 archivos de perfil seleccionados. No se puede deshacer.</translation>
    </message>
    <message>
        <source>프로파일 삭제</source>
        <translation>Eliminar perfiles</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Eliminar</translation>
    </message>
    <message numerus="yes">
        <source>신규: 최근 %n일 안에 만든 프로파일 (생성일 기준)
중복: 같은 팀 · 같은 앱 ID · 같은 종류의 프로파일이 2개 이상</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>선택한 %n개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>선택한 %n개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfilePackageDelegate</name>
    <message>
        <source>가장 빠른 만료 %1</source>
        <translation>Primera caducidad %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Caduca %1</translation>
    </message>
</context>
<context>
    <name>ProfilePackageList</name>
    <message>
        <source>패키지 삭제…</source>
        <translation>Eliminar paquete…</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>목록 전체 선택</source>
        <translation>Seleccionar toda la lista</translation>
    </message>
</context>
<context>
    <name>ProfilePackagePane</name>
    <message>
        <source>상세</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>상세를 읽는 중입니다 (%1)</source>
        <translation>Leyendo detalles (%1)</translation>
    </message>
    <message>
        <source>%1개 패키지 선택됨</source>
        <translation type="vanished">Paquetes seleccionados: %1</translation>
    </message>
    <message>
        <source>선택한 패키지 삭제</source>
        <translation>Eliminar paquetes seleccionados</translation>
    </message>
    <message>
        <source>가장 빠른 만료까지</source>
        <translation>Hasta la primera caducidad</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>모두 만료</source>
        <translation>Todos caducados</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>가장 빠른 만료 %1</source>
        <translation>Primera caducidad %1</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>계정</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>유효 프로파일 있음</source>
        <translation>Tiene perfiles válidos</translation>
    </message>
    <message>
        <source>이 패키지 전체 삭제</source>
        <translation>Eliminar este paquete entero</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>Certificados</translation>
    </message>
    <message>
        <source>%1에 코드 서명 인증서가 없습니다. 새로고침으로 다시 읽을 수 있습니다.</source>
        <translation>No hay certificados de firma de código en %1. Actualiza para volver a leer.</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Caduca %1</translation>
    </message>
    <message>
        <source>만료일 없음</source>
        <translation>Sin fecha de caducidad</translation>
    </message>
    <message>
        <source>SHA-1 복사</source>
        <translation>Copiar SHA-1</translation>
    </message>
    <message>
        <source>이름 복사</source>
        <translation>Copiar nombre</translation>
    </message>
    <message>
        <source>왼쪽에서 프로파일을 선택하세요</source>
        <translation>Selecciona un perfil a la izquierda</translation>
    </message>
    <message>
        <source>비교 대상 %1 에서 빼기</source>
        <translation>Quitar de la comparación %1</translation>
    </message>
    <message>
        <source>비교할 프로파일 B 를 하나 더 고르세요</source>
        <translation>Elige otro perfil B para comparar</translation>
    </message>
    <message>
        <source>비교</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>코드 서명 인증서 목록은 macOS 의 security 도구로 읽습니다. %1</source>
        <translation>La lista de certificados de firma de código se lee con la herramienta security de macOS. %1</translation>
    </message>
    <message>
        <source>프로파일 %1개 · %2 여러 개를 고를 수 있습니다.</source>
        <extracomment>%2 is the clicks with their particle: &quot;Ctrl+클릭 · Shift+클릭으로&quot;.</extracomment>
        <translation type="vanished">%1 perfiles · selecciona varios con %2.</translation>
    </message>
    <message>
        <source>%1 읽는 중…</source>
        <extracomment>%1 is the keychain with its particle: &quot;키체인을&quot;.</extracomment>
        <translation>Leyendo %1…</translation>
    </message>
    <message numerus="yes">
        <source>%n개 패키지 선택됨</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>프로파일 %n개 · %1 여러 개를 고를 수 있습니다.</source>
        <extracomment>%1 is the clicks with their particle: &quot;Ctrl+클릭 · Shift+클릭으로&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfilePicker</name>
    <message>
        <source>프로파일 폴더 선택…</source>
        <translation>Seleccionar carpeta de perfiles…</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일 (*.mobileprovision *.provisionprofile)</source>
        <translation>Perfiles de aprovisionamiento (*.mobileprovision *.provisionprofile)</translation>
    </message>
    <message>
        <source>모든 파일 (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>프로파일이 든 폴더나 프로파일 파일(.mobileprovision)을 선택하세요. 폴더를 고르면 그 안의 프로파일을 모두 추가합니다.</source>
        <translation>Selecciona una carpeta con perfiles o un archivo de perfil (.mobileprovision). Si eliges una carpeta, se añaden todos sus perfiles.</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>ProfileRegenerateController</name>
    <message>
        <source>예전 프로파일 지우기 (Apple)</source>
        <translation>Eliminar el perfil antiguo (Apple)</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>Crear perfil nuevo</translation>
    </message>
    <message>
        <source>내려받아 설치</source>
        <translation>Descargar e instalar</translation>
    </message>
    <message>
        <source>예전 파일 정리</source>
        <translation>Limpiar archivos antiguos</translation>
    </message>
    <message>
        <source>앱 빌드 폼 반영</source>
        <translation>Actualizar el formulario de Compilación de apps</translation>
    </message>
    <message>
        <source>프로파일 정보를 읽지 못했습니다: %1</source>
        <translation>No se han podido leer los datos del perfil: %1</translation>
    </message>
    <message>
        <source>이 프로파일의 번들 ID 를 찾지 못해 다시 만들 수 없습니다.</source>
        <translation>No se ha encontrado el ID de paquete de este perfil; no se puede regenerar.</translation>
    </message>
    <message>
        <source>팀의 인증서 목록을 받지 못했습니다: %1</source>
        <translation>No se ha podido obtener la lista de certificados del equipo: %1</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다. 이 프로파일의 인증서가 모두 만료됐고 팀에도 유효한 것이 없습니다. </source>
        <translation>No hay ningún certificado %1 utilizable. Todos los certificados de este perfil han caducado y el equipo no tiene ninguno válido. </translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서 새 인증서를 만든 뒤 다시 시도하세요.</source>
        <translation type="vanished">Crea un certificado nuevo en Xcode › Ajustes › Cuentas › Gestionar certificados y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>인증서를 하나 이상 고르세요.</source>
        <translation>Selecciona al menos un certificado.</translation>
    </message>
    <message>
        <source>기기를 하나 이상 고르세요.</source>
        <translation>Selecciona al menos un dispositivo.</translation>
    </message>
    <message>
        <source>예전 프로파일을 지우지 못했습니다. 아무것도 바뀌지 않았습니다. %1</source>
        <translation>No se ha podido eliminar el perfil antiguo. No ha cambiado nada. %1</translation>
    </message>
    <message>
        <source>예전 프로파일은 지웠지만 새로 만들지 못했습니다. 「다시 시도」로 만들기부터 이어 갈 수 있습니다. %1</source>
        <translation>Se ha eliminado el perfil antiguo, pero no se ha podido crear el nuevo. «Reintentar» continúa desde la creación. %1</translation>
    </message>
    <message>
        <source>Provisioning Profiles 폴더</source>
        <translation>Carpeta Provisioning Profiles</translation>
    </message>
    <message>
        <source>건너뜀</source>
        <translation>Omitido</translation>
    </message>
    <message numerus="yes">
        <source>%n개 삭제</source>
        <translation>
            <numerusform>%n eliminado</numerusform>
            <numerusform>%n eliminados</numerusform>
        </translation>
    </message>
    <message>
        <source>새 프로파일로 바꿈</source>
        <translation>Cambiado al perfil nuevo</translation>
    </message>
    <message>
        <source>쓰고 있지 않음</source>
        <translation>No se usa</translation>
    </message>
    <message>
        <source>%1 없음</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>No está %1</translation>
    </message>
    <message>
        <source>예전 파일이 남아 있습니다: %1</source>
        <translation>Quedan archivos antiguos: %1</translation>
    </message>
    <message>
        <source>%1 새 인증서를 만든 뒤 다시 시도하세요.</source>
        <extracomment>%1 is where certificates are made, with its particle: &quot;Xcode › 설정 › 계정 › 인증서 관리에서&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileRegenerateSheet</name>
    <message>
        <source>%1 / %2 선택</source>
        <translation>%1 / %2 seleccionados</translation>
    </message>
    <message>
        <source>%1 · %2 · 만료 %3</source>
        <translation>%1 · %2 · caduca %3</translation>
    </message>
    <message>
        <source>프로파일의 인증서 · 기기를 읽는 중…</source>
        <translation>Leyendo los certificados · dispositivos del perfil…</translation>
    </message>
    <message>
        <source>다시 만드는 중…</source>
        <translation>Regenerando…</translation>
    </message>
    <message>
        <source>다시 만들었습니다</source>
        <translation>Regenerado</translation>
    </message>
    <message>
        <source>프로파일 다시 만들기</source>
        <translation>Regenerar perfil</translation>
    </message>
    <message>
        <source>프로파일 갱신</source>
        <translation>Renovar perfil</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>Certificados</translation>
    </message>
    <message>
        <source>%1 인증서만 보입니다</source>
        <translation>Solo se muestran certificados %1</translation>
    </message>
    <message>
        <source>예전 프로파일의 인증서가 모두 만료됐습니다. 유효한 인증서를 골라 이어서 만드세요.</source>
        <translation>Todos los certificados del perfil antiguo han caducado. Elige un certificado válido para continuar.</translation>
    </message>
    <message>
        <source>넣을 기기</source>
        <translation>Dispositivos incluidos</translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요.</source>
        <translation>No hay dispositivos registrados para esta plataforma. Regístralos antes en la pestaña Dispositivos.</translation>
    </message>
    <message>
        <source>+ 추가</source>
        <translation>+ Añadir</translation>
    </message>
    <message>
        <source>− 빼기</source>
        <translation>− Quitar</translation>
    </message>
    <message>
        <source>기기 목록이 없는 종류입니다</source>
        <translation>Este tipo no tiene lista de dispositivos</translation>
    </message>
    <message>
        <source>%1 프로파일은 기기를 넣지 않습니다. 같은 이름 · 번들 ID 로 새로 만들어 만료일을 늘립니다.</source>
        <translation>Los perfiles %1 no incluyen dispositivos. Se crea uno nuevo con el mismo nombre · ID de paquete para ampliar la caducidad.</translation>
    </message>
    <message>
        <source>바뀌는 점</source>
        <translation>Qué cambia</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>만료</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>그대로</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>만료일은 1년 뒤와, 고른 인증서 중 가장 먼저 만료되는 날 가운데 이른 쪽입니다.</source>
        <translation>La caducidad es la más temprana entre dentro de un año y la primera caducidad de los certificados elegidos.</translation>
    </message>
    <message>
        <source>새로 바뀜</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Apple 에서 지금 프로파일을 지우고 같은 이름으로 새로 만듭니다. 되돌릴 수 없습니다. UUID 로 지정해 둔 빌드 설정은 새 프로파일로 다시 골라야 합니다.</source>
        <translation>Elimina el perfil actual en Apple y crea uno nuevo con el mismo nombre. No se puede deshacer. Los ajustes de compilación que lo indican por UUID tendrán que elegir el perfil nuevo.</translation>
    </message>
    <message>
        <source>받은 뒤 예전 프로파일 파일 정리</source>
        <translation>Limpiar los archivos del perfil antiguo tras descargar</translation>
    </message>
    <message>
        <source>UUID 가 바뀌었습니다. 앱 빌드 폼이 예전 프로파일을 쓰고 있어 새 것으로 바꿔 두었습니다. Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.</source>
        <translation>El UUID ha cambiado. El formulario de Compilación de apps usaba el perfil antiguo, así que se ha cambiado al nuevo. Los sitios del proyecto de Xcode que lo indican por UUID hay que cambiarlos a mano.</translation>
    </message>
    <message>
        <source>UUID 가 바뀌었습니다 (%1). Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.</source>
        <translation>El UUID ha cambiado (%1). Los sitios del proyecto de Xcode que lo indican por UUID hay que cambiarlos a mano.</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>API 키 역할: Admin 필요</source>
        <translation>Rol de la clave de API: requiere Admin</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>지우고 다시 만들기</source>
        <translation>Eliminar y regenerar</translation>
    </message>
    <message>
        <source>지우고 새로 만들기</source>
        <translation>Eliminar y crear nuevo</translation>
    </message>
    <message>
        <source>창을 닫지 마세요</source>
        <translation>No cierres la ventana</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>ProfileSection</name>
    <message>
        <source>프로파일 관리</source>
        <translation>Gestionar perfiles</translation>
    </message>
    <message>
        <source>프로파일 다운로드</source>
        <translation>Descargar perfiles</translation>
    </message>
</context>
<context>
    <name>ProfilesTabPage</name>
    <message>
        <source>개발자 포털의 프로파일 목록과 다운로드, 기기 관리가 여기에 들어옵니다.</source>
        <translation>Aquí van la lista de perfiles del portal de desarrolladores, las descargas y la gestión de dispositivos.</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>ProjectDependency</name>
    <message>
        <source>카탈로그 항목 없음</source>
        <translation>Sin entrada en el catálogo</translation>
    </message>
    <message>
        <source>프레임워크</source>
        <translation>Framework</translation>
    </message>
    <message>
        <source>정적 라이브러리</source>
        <translation>Biblioteca estática</translation>
    </message>
    <message>
        <source>로컬 aar/jar</source>
        <translation>aar/jar local</translation>
    </message>
    <message>
        <source>Gradle 플러그인</source>
        <translation>Plugin de Gradle</translation>
    </message>
    <message>
        <source>내부 모듈</source>
        <translation>Módulo interno</translation>
    </message>
    <message>
        <source>전이 의존성</source>
        <translation>Dependencia transitiva</translation>
    </message>
    <message>
        <source>로컬 패키지</source>
        <translation>Paquete local</translation>
    </message>
    <message>
        <source>선언 위치를 찾지 못했습니다</source>
        <translation>No se ha encontrado la declaración</translation>
    </message>
    <message>
        <source>패키지 정보가 없습니다</source>
        <translation>Sin datos del paquete</translation>
    </message>
    <message>
        <source>브랜치 고정 패키지</source>
        <translation>Paquete fijado a una rama</translation>
    </message>
    <message>
        <source>리비전 고정 패키지</source>
        <translation>Paquete fijado a una revisión</translation>
    </message>
    <message>
        <source>전이 의존성은 직접 참조하는 패키지에서 바꿉니다</source>
        <translation>Las dependencias transitivas se cambian en el paquete que las referencia directamente</translation>
    </message>
    <message>
        <source>전이 의존성은 직접 선언한 항목에서 바꿉니다</source>
        <translation>Las dependencias transitivas se cambian en el elemento que las declara directamente</translation>
    </message>
    <message>
        <source>업데이트를 지원하지 않는 종류입니다</source>
        <translation>Este tipo no admite actualizaciones</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 프로젝트 밖의 파일을 가리키는 링크입니다</source>
        <translation>%1 es un enlace a un archivo fuera del proyecto</translation>
    </message>
    <message>
        <source>프로젝트 폴더가 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 프로젝트 폴더 밖에 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectGitBar</name>
    <message>
        <source>프로젝트</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>Selecciona un proyecto</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 브랜치를 표시합니다.</source>
        <translation>Selecciona un proyecto para ver su rama.</translation>
    </message>
    <message>
        <source>Git 정보를 읽는 중…</source>
        <translation>Leyendo datos de Git…</translation>
    </message>
    <message>
        <source>변경됨</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>커밋되지 않은 변경이 있으면 브랜치 전환이 실패할 수 있습니다</source>
        <translation>Cambiar de rama puede fallar si hay cambios sin confirmar</translation>
    </message>
    <message>
        <source>Git 정보 새로고침</source>
        <translation>Actualizar datos de Git</translation>
    </message>
    <message>
        <source>Git 저장소가 아닙니다.</source>
        <translation>No es un repositorio Git.</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 브랜치를 바꿀 수 없습니다</source>
        <translation>No se puede cambiar de rama mientras se compila este proyecto</translation>
    </message>
    <message>
        <source>브랜치를 바꾸면 프로젝트 설정을 다시 읽습니다</source>
        <translation>Al cambiar de rama se vuelven a leer los ajustes del proyecto</translation>
    </message>
</context>
<context>
    <name>ProjectGuideCard</name>
    <message>
        <source>먼저 프로젝트를 선택하세요</source>
        <translation>Selecciona primero un proyecto</translation>
    </message>
    <message>
        <source>아직 Xcode 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 IPA 를 만들 수 있습니다.</source>
        <translation>Aún no se ha indicado ningún proyecto de Xcode. Sigue estos pasos para generar un IPA.</translation>
    </message>
    <message>
        <source>아직 Android 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 APK 를 만들 수 있습니다.</source>
        <translation>Aún no se ha indicado ningún proyecto Android. Sigue estos pasos para generar un APK.</translation>
    </message>
    <message>
        <source>Xcode 프로젝트(.xcodeproj / .xcworkspace)를 선택합니다. 스킴·버전·서명 정보가 자동으로 채워집니다.</source>
        <translation>Selecciona el proyecto de Xcode (.xcodeproj / .xcworkspace). El esquema·versión·firma se rellenan solos.</translation>
    </message>
    <message>
        <source>Configuration 과 Export 프로파일을 확인합니다.</source>
        <translation>Revisa la configuración y el perfil de exportación.</translation>
    </message>
    <message>
        <source>업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「IPA 생성」을 누릅니다.</source>
        <translation>Escribe al menos una línea de cambios de la actualización, elige la carpeta de salida y haz clic en «Generar IPA».</translation>
    </message>
    <message>
        <source>Android 프로젝트 폴더(settings.gradle / gradlew 가 있는 곳)를 선택합니다. 모듈·Flavor·버전이 자동으로 채워집니다.</source>
        <translation>Selecciona la carpeta del proyecto Android (la que tiene settings.gradle / gradlew). El módulo·flavor·versión se rellenan solos.</translation>
    </message>
    <message>
        <source>Build Type 과 JDK 를 확인합니다. JDK 는 프로젝트 설정에 맞춰 자동 선택됩니다.</source>
        <translation>Revisa el tipo de compilación y el JDK. El JDK se elige automáticamente según los ajustes del proyecto.</translation>
    </message>
    <message>
        <source>업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「APK 생성」을 누릅니다.</source>
        <translation>Escribe al menos una línea de cambios de la actualización, elige la carpeta de salida y haz clic en «Generar APK».</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 선택…</source>
        <translation>Seleccionar proyecto de Xcode…</translation>
    </message>
    <message>
        <source>프로젝트 폴더 선택…</source>
        <translation>Seleccionar carpeta del proyecto…</translation>
    </message>
</context>
<context>
    <name>ProjectPathButton</name>
    <message>
        <source>찾아보기…</source>
        <translation>Explorar…</translation>
    </message>
</context>
<context>
    <name>ProvisioningActivity</name>
    <message>
        <source>다운로드</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>파일 추가</source>
        <translation>Archivo añadido</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>다시 만들기</source>
        <translation>Regeneración</translation>
    </message>
    <message>
        <source>기기 등록</source>
        <translation>Registro de dispositivos</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Eliminación</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Dispositivos</translation>
    </message>
</context>
<context>
    <name>ProvisioningHistoryView</name>
    <message>
        <source>%1 실패</source>
        <translation>Error de %1</translation>
    </message>
    <message>
        <source>내용 복사</source>
        <translation>Copiar contenido</translation>
    </message>
    <message>
        <source>이름, 번들 ID, UUID, UDID 검색</source>
        <translation>Buscar nombre, ID de paquete, UUID, UDID</translation>
    </message>
    <message>
        <source>기록 지우기</source>
        <translation>Borrar actividad</translation>
    </message>
    <message>
        <source>오늘</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>어제</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.
프로파일을 받거나 만들고 지우면 여기에 남습니다.</source>
        <translation>Aún no hay actividad.
Aquí se registra lo que descargas, creas y eliminas de perfiles.</translation>
    </message>
    <message>
        <source>조건에 맞는 기록이 없습니다.</source>
        <translation>Ninguna actividad coincide.</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>%1 남긴 작업 기록만 지웁니다. 프로파일 · 기기는 그대로입니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>Solo borra la actividad guardada %1. Los perfiles · dispositivos no cambian.</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Cannot open %1 for input</source>
        <translation>Cannot open %1 for input</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>전체 목록에서 이 라이브러리 보기</source>
        <translation>Ver esta biblioteca en la lista completa</translation>
    </message>
</context>
<context>
    <name>QRCodeRenderer</name>
    <message>
        <source>QR 코드로 만들 내용이 비어 있습니다.</source>
        <translation>No hay contenido que poner en el código QR.</translation>
    </message>
    <message>
        <source>QR 코드 필터(CIQRCodeGenerator)를 만들 수 없습니다.</source>
        <translation>No se ha podido crear el filtro de código QR (CIQRCodeGenerator).</translation>
    </message>
    <message>
        <source>QR 코드 이미지를 만들지 못했습니다. 내용이 너무 길 수 있습니다.</source>
        <translation>No se ha podido crear la imagen del código QR. Puede que el contenido sea demasiado largo.</translation>
    </message>
    <message>
        <source>QR 코드를 PNG 로 저장하지 못했습니다.</source>
        <translation>No se ha podido guardar el código QR como PNG.</translation>
    </message>
</context>
<context>
    <name>QueueStatusIcon</name>
    <message>
        <source>빌드 진행 중</source>
        <translation>Compilación en curso</translation>
    </message>
    <message>
        <source>작업 대기열</source>
        <translation>Cola de trabajos</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>진행 중인 빌드가 있습니다</source>
        <translation>Hay compilaciones en curso</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2 작업이 멈춥니다. 그래도 종료할까요?</source>
        <translation>Se detendrán %1 trabajos en curso y %2 en espera. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2 작업이 멈춥니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어에 보내던 것은 일부만 보내집니다:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다음에 적용할 때 남은 것만 보냅니다. 그래도 종료할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어에 보내는 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RS256</name>
    <message>
        <source>개인 키의 DER 구조가 올바르지 않습니다 (%1).</source>
        <translation>La estructura DER de la clave privada no es válida (%1).</translation>
    </message>
    <message>
        <source>개인 키를 불러오지 못했습니다: %1</source>
        <translation>No se ha podido cargar la clave privada: %1</translation>
    </message>
    <message>
        <source>개인 키 PEM을 해석하지 못했습니다. 서비스 계정 JSON 키 파일의 private_key 값을 확인하세요.</source>
        <translation>No se ha podido interpretar el PEM de la clave privada. Revisa el valor private_key del archivo de clave JSON de la cuenta de servicio.</translation>
    </message>
    <message>
        <source>RSA 키가 아닙니다. Google 서비스 계정 키는 rsaEncryption 키여야 합니다.</source>
        <translation>No es una clave RSA. Las claves de cuenta de servicio de Google deben ser claves rsaEncryption.</translation>
    </message>
    <message>
        <source>이 키는 RS256 서명을 지원하지 않습니다.</source>
        <translation>Esta clave no admite firmas RS256.</translation>
    </message>
    <message>
        <source>알 수 없는 Security 오류</source>
        <translation>Error de Security desconocido</translation>
    </message>
</context>
<context>
    <name>ReadmeEditorSheet</name>
    <message>
        <source>README.md 만들기</source>
        <translation>Crear README.md</translation>
    </message>
    <message>
        <source>README.md 편집</source>
        <translation>Editar README.md</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>형식: `# 제목` · `## 업체` · `## Framework 정보` · `## 변경 내역` (한 줄에 `- 날짜 : 버전/내용`). 변경 내역은 날짜 기준 최신순으로 표시됩니다.</source>
        <translation>Formato: `# Título` · `## Proveedor` · `## Información del framework` · `## Historial de cambios` (una línea `- fecha : versión/texto` por cambio). El historial de cambios se muestra del más reciente al más antiguo.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>인식할 수 있는 섹션이 없습니다. `## 업체`, `## Framework 정보`, `## 변경 내역` 중 하나 이상이 필요합니다.</source>
        <translation>No hay ninguna sección reconocible. Se necesita al menos una de `## Proveedor`, `## Información del framework`, `## Historial de cambios`.</translation>
    </message>
    <message>
        <source>(제목 없음)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>업체</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Framework 정보</source>
        <translation>Información del framework</translation>
    </message>
    <message>
        <source>변경 내역 (최신순)</source>
        <translation>Historial de cambios (más recientes primero)</translation>
    </message>
</context>
<context>
    <name>ReleaseFormModel</name>
    <message>
        <source>배포 정보의 앱 이름이 비어 있습니다.</source>
        <translation>El nombre de la app de los datos de distribución está vacío.</translation>
    </message>
    <message>
        <source>배포 정보의 앱 버전이 비어 있습니다.</source>
        <translation>La versión de la app de los datos de distribución está vacía.</translation>
    </message>
    <message>
        <source>배포 정보의 패키지 ID 가 비어 있습니다.</source>
        <translation>El ID de paquete de los datos de distribución está vacío.</translation>
    </message>
</context>
<context>
    <name>ReleaseMetaPanel</name>
    <message>
        <source>프로젝트(Gradle)에서 자동으로 채운 값입니다.</source>
        <translation>Valor rellenado automáticamente desde el proyecto (Gradle).</translation>
    </message>
    <message>
        <source>프로젝트에서 자동으로 채운 값입니다.</source>
        <translation>Valor rellenado automáticamente desde el proyecto.</translation>
    </message>
    <message>
        <source>앱 이름 · appName</source>
        <translation>Nombre de la app · appName</translation>
    </message>
    <message>
        <source>앱 버전 · version</source>
        <translation>Versión de la app · version</translation>
    </message>
    <message>
        <source>패키지 ID · packageId</source>
        <translation>ID de paquete · packageId</translation>
    </message>
    <message>
        <source>빌드 번호 · buildNumber</source>
        <translation>Número de compilación · buildNumber</translation>
    </message>
    <message>
        <source>배포 정보</source>
        <translation>Datos de distribución</translation>
    </message>
</context>
<context>
    <name>RemoteDevice</name>
    <message>
        <source>기타</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>ResignSheet</name>
    <message>
        <source>프로파일 골라 다시 서명</source>
        <translation>Volver a firmar con otros perfiles</translation>
    </message>
    <message>
        <source>다시 서명했습니다</source>
        <translation>Firmado de nuevo</translation>
    </message>
    <message>
        <source>다시 서명하는 중…</source>
        <translation>Volviendo a firmar…</translation>
    </message>
    <message>
        <source>고른 프로파일로 IPA 를 다시 만듭니다.</source>
        <translation>Vuelve a generar el IPA con los perfiles elegidos.</translation>
    </message>
    <message>
        <source>이 작업을 대기열에서 찾지 못했습니다. 창을 닫고 다시 여세요.</source>
        <translation>No se ha encontrado este trabajo en la cola. Cierra la ventana y vuelve a abrirla.</translation>
    </message>
    <message>
        <source>아카이브의 앱 · 확장을 읽는 중…</source>
        <translation>Leyendo la app · extensiones del archive…</translation>
    </message>
    <message>
        <source>아카이브에서 앱을 찾지 못했습니다. 아카이브를 지웠거나 옮겼다면 다시 빌드하세요.</source>
        <translation>No se ha encontrado ninguna app en el archive. Si has eliminado o movido el archive, vuelve a compilar.</translation>
    </message>
    <message>
        <source>IPA 를 만들었습니다: </source>
        <translation>IPA generado: </translation>
    </message>
    <message>
        <source>고른 프로파일은 기억해 두었습니다. 같은 번들 ID · 방식으로 다시 만들면 먼저 골라집니다.</source>
        <translation>Los perfiles elegidos se recuerdan. Se preseleccionan al volver a generar con el mismo ID de paquete · método.</translation>
    </message>
    <message>
        <source>다시 서명하지 못했습니다: </source>
        <translation>No se ha podido volver a firmar: </translation>
    </message>
    <message>
        <source>아카이브는 그대로 두고 서명(Export)만 다시 합니다. 앱 · 확장마다 %1 프로파일을 고르세요.</source>
        <translation>Solo se repite la firma (Export); el archive no cambia. Elige un perfil %1 para cada app · extensión.</translation>
    </message>
    <message>
        <source>이 번들 ID 에 맞는 %1 프로파일이 없습니다. 프로파일 탭에서 받거나 만든 뒤 다시 여세요.</source>
        <translation>No hay ningún perfil %1 para este ID de paquete. Descárgalo o créalo en la pestaña Perfiles y vuelve a abrir esto.</translation>
    </message>
    <message>
        <source>창을 닫아도 대기열에서 이어집니다</source>
        <translation>Continúa en la cola aunque cierres la ventana</translation>
    </message>
    <message>
        <source>다시 서명 취소</source>
        <translation>Cancelar nueva firma</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>Firmar</translation>
    </message>
</context>
<context>
    <name>ResignSheetModel</name>
    <message>
        <source>메인 앱</source>
        <translation>App principal</translation>
    </message>
    <message>
        <source>확장</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>아카이브를 읽는 중입니다.</source>
        <translation>Leyendo el archive.</translation>
    </message>
    <message>
        <source>아카이브에서 앱을 찾지 못했습니다.</source>
        <translation>No se ha encontrado ninguna app en el archive.</translation>
    </message>
    <message>
        <source>프로파일을 고르지 않은 앱 · 확장이 있습니다.</source>
        <translation>Hay apps · extensiones sin perfil elegido.</translation>
    </message>
    <message>
        <source>이 작업은 지금 다시 서명할 수 없습니다. 실패하거나 취소된 iOS 작업만 다시 서명합니다.</source>
        <translation>Este trabajo no se puede volver a firmar ahora. Solo se pueden volver a firmar los trabajos de iOS con error o cancelados.</translation>
    </message>
    <message>
        <source>대기열이 다시 서명을 시작하지 못했습니다. 이 컴퓨터에서 iOS 빌드 도구를 쓸 수 없거나 이미 다시 서명하는 중입니다.</source>
        <translation>La cola no ha podido empezar la nueva firma. Las herramientas de compilación de iOS no están disponibles en este ordenador o ya se está volviendo a firmar.</translation>
    </message>
</context>
<context>
    <name>ReviewDesk</name>
    <message>
        <source>쓰던 답변을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽은 리뷰 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewDetail</name>
    <message>
        <source>개발자 답변</source>
        <translation>Respuesta del desarrollador</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation>Editar respuesta</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation>El borrador de la respuesta se guarda automáticamente.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation>Publicar respuesta</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation>Reseña nueva</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation>Aún sin responder</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation>Publicar respuesta editada</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation>%1 / %2 caracteres</translation>
    </message>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation>Elige una reseña a la izquierda.</translation>
    </message>
</context>
<context>
    <name>ReviewsSection</name>
    <message>
        <source>다시 읽기</source>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation>Leyendo reseñas…</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation>Reseñas %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation>Reseñas nuevas %1</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation>Valoración media</translation>
    </message>
    <message>
        <source>별점</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation>Ninguna reseña coincide.</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation>Reseñas con texto: %1</translation>
    </message>
</context>
<context>
    <name>RootView</name>
    <message>
        <source>앱 빌드</source>
        <translation>Compilación de apps</translation>
    </message>
    <message>
        <source>%1 · 빌드중</source>
        <translation>%1 · compilando</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>히스토리 %1</source>
        <translation>Historial %1</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>Comprobación de artefactos</translation>
    </message>
    <message>
        <source>OTA 배포</source>
        <translation>Distribución OTA</translation>
    </message>
    <message>
        <source>스토어 배포</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>Claves de API</translation>
    </message>
    <message>
        <source>라이브러리</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>IPA 정리</source>
        <translation>Limpieza de IPA</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>Gestionar claves de API</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="vanished">Cerrar</translation>
    </message>
</context>
<context>
    <name>ServiceAccountPicker</name>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Google Cloud 콘솔에서 내려받은 서비스 계정 JSON 키를 선택하세요 (%1에 넣어 두며 원본 파일은 그대로 둡니다)</source>
        <translation>Selecciona la clave JSON de la cuenta de servicio descargada de la consola de Google Cloud (se guarda en %1; el archivo original no cambia)</translation>
    </message>
    <message>
        <source>등록된 키</source>
        <translation>Claves guardadas</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>원본 파일</source>
        <translation>Archivo original</translation>
    </message>
    <message>
        <source>%1에 있음</source>
        <translation>En %1</translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation>Sin clave</translation>
    </message>
    <message>
        <source>등록 필요</source>
        <translation>Hay que añadirla</translation>
    </message>
    <message>
        <source>서비스 계정</source>
        <translation>Cuenta de servicio</translation>
    </message>
    <message>
        <source>JSON 파일에서 키 추가…</source>
        <translation>Añadir clave desde archivo JSON…</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 파일 고르기…</source>
        <translation>Seleccionar archivo JSON de la cuenta de servicio…</translation>
    </message>
    <message>
        <source>키 보관함의 키 %1개 중에서 고르세요</source>
        <translation>Elige una de las %1 claves de la bóveda de claves</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>설정</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>General</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>텍스트 크기</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>앱 화면의 글자 크기입니다. 보기 메뉴의 단축키(%1 · %2 · %3)로도 바꿀 수 있습니다.</source>
        <translation>Tamaño del texto de la app. También se puede cambiar con %1 · %2 · %3 en el menú Visualización.</translation>
    </message>
    <message>
        <source> (기본)</source>
        <translation> (predeterminado)</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>Comprobación de artefactos</translation>
    </message>
    <message>
        <source>Android 산출물 검사에서 이보다 낮으면 경고합니다. 2026-08-31 부터 새 앱 · 업데이트는 36 (Wear OS · TV · Automotive · XR 은 더 낮음). 해마다 8월 말에 올라갑니다.</source>
        <translation>La comprobación de artefactos Android avisa por debajo de este valor. Desde el 2026-08-31, las apps nuevas · actualizaciones necesitan 36 (menos para Wear OS · TV · Automotive · XR). Sube cada año a finales de agosto.</translation>
    </message>
    <message>
        <source>문의 · 제안</source>
        <translation>Consultas · sugerencias</translation>
    </message>
    <message>
        <source>이슈 · 기능 요청을 정형화된 형식으로 보냅니다.</source>
        <translation>Envía incidencias · solicitudes de funciones con un formato estructurado.</translation>
    </message>
    <message>
        <source>메일 작성…</source>
        <translation>Escribir correo…</translation>
    </message>
    <message>
        <source>앱 업데이트</source>
        <translation>Actualización de la app</translation>
    </message>
    <message>
        <source>자동으로 업데이트 확인</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>새 버전이 나오면 앱이 스스로 확인합니다.</source>
        <translation>La app comprueba sola si hay una versión nueva.</translation>
    </message>
    <message>
        <source>업데이트 주소를 아직 정하지 않았습니다. appcast 주소와 EdDSA 공개 키를 채우면 켜집니다.</source>
        <translation>Aún no hay dirección de actualizaciones. Se activa al rellenar la dirección de appcast y la clave pública EdDSA.</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>Versión actual</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>소식 자동으로 받기</source>
        <translation>Obtener novedades automáticamente</translation>
    </message>
    <message>
        <source>앱을 열 때 사이트에서 소식 목록을 받아 옵니다. 끄면 「소식」 탭에서 새로고침할 때만 받습니다.</source>
        <translation>Obtiene la lista de novedades del sitio al abrir la app. Si se desactiva, solo se obtienen al actualizar la pestaña «Novedades».</translation>
    </message>
    <message>
        <source>Google Play 최소 targetSdk: %1</source>
        <translation>targetSdk mínimo de Google Play: %1</translation>
    </message>
    <message>
        <source>설정을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftwareUpdater</name>
    <message>
        <source>업데이트 정보를 받지 못했습니다. %1</source>
        <translation>No se ha podido obtener la información de actualización. %1</translation>
    </message>
    <message>
        <source>업데이트 정보가 올바르지 않아 받지 않았습니다.</source>
        <translation>La información de actualización no es válida; no se ha descargado nada.</translation>
    </message>
    <message>
        <source>새 버전을 받지 못했습니다. %1</source>
        <translation>No se ha podido descargar la versión nueva. %1</translation>
    </message>
    <message>
        <source>새 버전의 서명이 맞지 않아 버렸습니다.</source>
        <translation>La firma de la versión nueva no coincide; se ha descartado.</translation>
    </message>
    <message>
        <source>새 버전을 저장할 폴더를 만들지 못했습니다.</source>
        <translation>No se ha podido crear la carpeta para la versión nueva.</translation>
    </message>
    <message>
        <source>새 버전을 저장하지 못했습니다.</source>
        <translation>No se ha podido guardar la versión nueva.</translation>
    </message>
    <message>
        <source>주소가 https 가 아닙니다.</source>
        <translation>La dirección no es https.</translation>
    </message>
    <message>
        <source>받을 파일이 너무 큽니다.</source>
        <translation>El archivo que descargar es demasiado grande.</translation>
    </message>
    <message>
        <source>시간이 초과되었습니다.</source>
        <translation>Tiempo agotado.</translation>
    </message>
    <message>
        <source>업데이트 정보의 서명이 맞지 않아 받지 않았습니다.</source>
        <translation>La firma de la información de actualización no coincide; no se ha descargado nada.</translation>
    </message>
</context>
<context>
    <name>StoreAddLanguageSheet</name>
    <message>
        <source>언어 추가</source>
        <translation>Añadir idioma</translation>
    </message>
    <message>
        <source>언어 이름 또는 코드로 찾기</source>
        <translation>Buscar por nombre o código de idioma</translation>
    </message>
    <message>
        <source>더 추가할 수 있는 언어가 없습니다.</source>
        <translation>No quedan idiomas que añadir.</translation>
    </message>
    <message>
        <source>처음 문구</source>
        <translation>Texto inicial</translation>
    </message>
    <message>
        <source>빈 칸으로 시작</source>
        <translation>Empezar vacío</translation>
    </message>
    <message>
        <source>%1 문구 복사</source>
        <translation>Copiar texto de %1</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>StoreAppPicker</name>
    <message>
        <source>어느 앱을 배포할까요?</source>
        <translation>¿Qué app quieres publicar?</translation>
    </message>
    <message>
        <source>이 API 키로 볼 수 있는 앱 %1개 중 하나를 고르세요. 위쪽 제목에서도 바꿀 수 있습니다.</source>
        <translation>Elige una de las %1 apps que puede ver esta clave de API. También puedes cambiarla en el título de arriba.</translation>
    </message>
</context>
<context>
    <name>StoreConnectAPI</name>
    <message>
        <source>%1 에서 적용하지 못했습니다.</source>
        <translation type="vanished">No se ha podido aplicar en %1.</translation>
    </message>
    <message>
        <source>파일을 내려받지 못했습니다.</source>
        <translation>No se ha podido descargar el archivo.</translation>
    </message>
    <message>
        <source>스크린샷 파일을 읽지 못했습니다: %1</source>
        <translation>No se ha podido leer el archivo de captura: %1</translation>
    </message>
    <message>
        <source>스크린샷 파일이 너무 큽니다.</source>
        <translation>El archivo de captura es demasiado grande.</translation>
    </message>
    <message>
        <source>업로드 조각의 위치가 파일과 맞지 않습니다.</source>
        <translation>La posición del fragmento de subida no coincide con el archivo.</translation>
    </message>
    <message>
        <source>스크린샷 조각을 올리지 못했습니다.</source>
        <translation>No se ha podido subir un fragmento de la captura.</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>Notas para la revisión</translation>
    </message>
    <message>
        <source>스크린샷 세트를 만들지 못했습니다.</source>
        <translation>No se ha podido crear el conjunto de capturas.</translation>
    </message>
    <message>
        <source>업로드 자리를 받지 못했습니다.</source>
        <translation>No se ha podido obtener un hueco de subida.</translation>
    </message>
    <message>
        <source>심사 제출을 만들지 못했습니다.</source>
        <translation>No se ha podido crear el envío a revisión.</translation>
    </message>
    <message>
        <source>새 버전을 만들지 못했습니다.</source>
        <translation>No se ha podido crear la versión nueva.</translation>
    </message>
    <message>
        <source>%1 적용했고, %2 에서 멈췄습니다.</source>
        <translation type="vanished">Se ha aplicado %1 y se ha detenido en %2.</translation>
    </message>
    <message>
        <source>%1 적용하지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 적용했고, %2 멈췄습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreCustomerReview</name>
    <message>
        <source>최신순</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>오래된순</source>
        <translation>Más antiguas</translation>
    </message>
    <message>
        <source>별점 낮은순</source>
        <translation>Peor valoradas</translation>
    </message>
    <message>
        <source>별점 높은순</source>
        <translation>Mejor valoradas</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>답변 안 함</source>
        <translation>Sin responder</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>Respondidas</translation>
    </message>
</context>
<context>
    <name>StoreCustomerReviewDetail</name>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation type="vanished">Elige una reseña a la izquierda.</translation>
    </message>
    <message>
        <source>개발자 답변</source>
        <translation type="vanished">Respuesta del desarrollador</translation>
    </message>
    <message>
        <source>고치면 다시 Apple 검토를 거쳐 게시됩니다.</source>
        <translation>Si la editas, vuelve a pasar la revisión de Apple antes de publicarse.</translation>
    </message>
    <message>
        <source>답변 삭제</source>
        <translation>Eliminar respuesta</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation type="vanished">Editar respuesta</translation>
    </message>
    <message>
        <source>이 답변은 Apple 검토 후 App Store 에 리뷰와 함께 표시됩니다.</source>
        <translation>Esta respuesta se muestra con la reseña en App Store tras la revisión de Apple.</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation type="vanished">El borrador de la respuesta se guarda automáticamente.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">Cancelar</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation type="vanished">Publicar respuesta</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation type="vanished">Reseña nueva</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation type="vanished">Aún sin responder</translation>
    </message>
    <message>
        <source>게시됨</source>
        <translation>Publicada</translation>
    </message>
    <message>
        <source>Apple 검토 중</source>
        <translation>En revisión por Apple</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation type="vanished">Publicar respuesta editada</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation type="vanished">%1 / %2 caracteres</translation>
    </message>
    <message>
        <source>이 답변을 지울까요?</source>
        <translation>¿Eliminar esta respuesta?</translation>
    </message>
    <message>
        <source>App Store 에서 이 리뷰의 답변이 사라집니다.</source>
        <translation>La respuesta a esta reseña desaparece de App Store.</translation>
    </message>
</context>
<context>
    <name>StoreEditing</name>
    <message>
        <source>%1 · %2: %3 / %4 자로 한도를 넘었습니다.</source>
        <translation>%1 · %2: %3 / %4 caracteres, supera el límite.</translation>
    </message>
    <message>
        <source>%1 · %2: 담아 둔 파일이 없습니다. 지우고 다시 추가하세요.</source>
        <translation>%1 · %2: no hay archivo añadido. Quítalo y vuelve a añadirlo.</translation>
    </message>
</context>
<context>
    <name>StoreFieldEditor</name>
    <message>
        <source>잠김</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>App Store Connect 값 쓰기</source>
        <translation>Usar valor de App Store Connect</translation>
    </message>
    <message>
        <source>내가 고친 값 유지</source>
        <translation type="vanished">Conservar mi valor</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation>En el estado %1, App Store Connect bloquea este campo. Solo el texto promocional se puede cambiar en cualquier momento.</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>Conflicto</translation>
    </message>
    <message>
        <source>초과</source>
        <translation>Demasiado largo</translation>
    </message>
    <message>
        <source>수정함</source>
        <translation>Editado</translation>
    </message>
    <message>
        <source>App Store Connect 에서도 바뀌었습니다: %1</source>
        <translation>También ha cambiado en App Store Connect: %1</translation>
    </message>
    <message>
        <source>이름 · 부제와 겹침: %1</source>
        <translation>Coincide con el nombre · subtítulo: %1</translation>
    </message>
</context>
<context>
    <name>StoreFitNotice</name>
    <message>
        <source>규격에 맞춰 담았습니다 — %1: %2</source>
        <translation>Ajustada a la especificación — %1: %2</translation>
    </message>
    <message>
        <source>%1장을 규격에 맞춰 담았습니다. 썸네일의 「맞춤」 표시에 내용이 있습니다.</source>
        <translation>Se han ajustado %1 imágenes a la especificación. La marca «Ajustada» de las miniaturas tiene los detalles.</translation>
    </message>
    <message>
        <source>앞서 담은 그림을 규격에 맞추는 중입니다. 끝난 뒤 다시 담으세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreHistoryEntry</name>
    <message>
        <source>App Store Connect 에서 가져옴</source>
        <translation>Importado de App Store Connect</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용</source>
        <translation>Aplicar en App Store Connect</translation>
    </message>
    <message>
        <source>빌드 %1 연결</source>
        <translation>Asociar compilación %1</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>Enviar a revisión</translation>
    </message>
    <message>
        <source>심사에 다시 제출</source>
        <translation>Volver a enviar a revisión</translation>
    </message>
    <message>
        <source>출시</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>거부 메시지</source>
        <translation>Mensaje de rechazo</translation>
    </message>
    <message>
        <source>%1 만듦</source>
        <translation>%1 creado</translation>
    </message>
    <message>
        <source>TestFlight 변경 적용</source>
        <translation>Aplicar cambios de TestFlight</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출</source>
        <translation>Enviar a revisión de la app beta</translation>
    </message>
    <message>
        <source>TestFlight 빌드 만료</source>
        <translation>Hacer caducar compilación de TestFlight</translation>
    </message>
    <message>
        <source>수출 규정 답변</source>
        <translation>Respuestas de cumplimiento de exportación</translation>
    </message>
    <message>
        <source>TestFlight 그룹 만들기</source>
        <translation>Crear grupo de TestFlight</translation>
    </message>
    <message>
        <source>TestFlight 그룹 삭제</source>
        <translation>Eliminar grupo de TestFlight</translation>
    </message>
    <message>
        <source>%1 · %2개 언어 · 스크린샷 %3장</source>
        <translation>%1 · idiomas: %2 · capturas: %3</translation>
    </message>
    <message>
        <source>텍스트 %1개</source>
        <translation>Textos: %1</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>Notas para la revisión</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>Capturas %1</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2</source>
        <translation>%1 · compilación %2</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>이전 버전의 문구 · 스크린샷을 이어받음</source>
        <translation>Se han heredado el texto · capturas de la versión anterior</translation>
    </message>
    <message>
        <source>변경 %1개</source>
        <translation>Cambios: %1</translation>
    </message>
</context>
<context>
    <name>StoreHomeSection</name>
    <message>
        <source>다음 할 일</source>
        <translation>Próximos pasos</translation>
    </message>
    <message>
        <source>제출 전 점검</source>
        <translation>Comprobación antes del envío</translation>
    </message>
    <message>
        <source>프로모션 텍스트</source>
        <translation>Texto promocional</translation>
    </message>
    <message>
        <source>언제든 바꿀 수 있음</source>
        <translation>Se puede cambiar en cualquier momento</translation>
    </message>
    <message>
        <source>모든 언어 한 번에 고치기</source>
        <translation>Editar todos los idiomas a la vez</translation>
    </message>
    <message>
        <source>활동</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>5분마다 확인</source>
        <translation>Se comprueba cada 5 minutos</translation>
    </message>
    <message>
        <source>%1/170</source>
        <translation>%1/170</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation>Aún no hay actividad.</translation>
    </message>
</context>
<context>
    <name>StoreImageImport</name>
    <message>
        <source>가져온 이미지를 저장하지 못했습니다: %1</source>
        <translation>No se ha podido guardar la imagen importada: %1</translation>
    </message>
    <message>
        <source>서버가 이미지를 내주지 않았습니다.</source>
        <translation>El servidor no ha devuelto la imagen.</translation>
    </message>
    <message>
        <source>받은 내용이 이미지가 아닙니다.</source>
        <translation>Lo recibido no es una imagen.</translation>
    </message>
    <message>
        <source>가져올 이미지를 둘 작업 폴더를 만들지 못했습니다.</source>
        <translation>No se ha podido crear la carpeta de trabajo para las imágenes importadas.</translation>
    </message>
</context>
<context>
    <name>StoreImageImportMenu</name>
    <message>
        <source>이 종류의 이미지가 있는 다른 언어가 없습니다</source>
        <translation>Ningún otro idioma tiene imágenes de este tipo</translation>
    </message>
    <message>
        <source>다른 언어에 있는 이미지를 이 언어에 그대로 담습니다. 크기가 다르면 맞춰서 담습니다.</source>
        <translation>Añade a este idioma tal cual las imágenes de otro idioma. Si el tamaño no coincide, se ajustan.</translation>
    </message>
    <message>
        <source>%1 · %2장</source>
        <translation>%1 · imágenes: %2</translation>
    </message>
    <message>
        <source>%1 의 이미지 %2장을 %3 에 가져올까요?</source>
        <translation>¿Importar %2 imágenes de %1 a %3?</translation>
    </message>
    <message>
        <source>%1 에는 이미 %2장이 있습니다. 「바꾸기」는 지금 있는 것을 빼고 가져온 것으로 채우고, 「뒤에 붙이기」는 지금 있는 것 뒤에 담습니다. 보내기 전까지는 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>%1 ya tiene %2 imágenes. «Sustituir» quita las actuales y pone las importadas; «Añadir al final» las pone detrás de las actuales. Hasta que envíes, «Restablecer este idioma» las recupera.</translation>
    </message>
    <message>
        <source>뒤에 붙이면 %1장을 넘어 「바꾸기」만 할 수 있습니다.</source>
        <translation>Al añadir al final se superarían %1 imágenes, así que solo se puede «Sustituir».</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>뒤에 붙이기</source>
        <translation>Añadir al final</translation>
    </message>
</context>
<context>
    <name>StoreImageImportSuggestion</name>
    <message>
        <source>다른 언어에 이미 있는 이미지를 그대로 가져올 수 있습니다</source>
        <translation>Puedes importar tal cual las imágenes que ya tiene otro idioma</translation>
    </message>
    <message>
        <source>%1 에서 %2장 가져오기</source>
        <translation>Importar %2 imágenes de %1</translation>
    </message>
</context>
<context>
    <name>StoreImageStaging</name>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation>Solo se pueden subir PNG o JPEG.</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation>Solo se pueden añadir PNG o JPEG: %1</translation>
    </message>
</context>
<context>
    <name>StoreImageTemplate</name>
    <message>
        <source>눌러서 파일 고르기 — %1에서 끌어다 놓아도 됩니다</source>
        <translation>Haz clic para elegir archivos — o arrástralos desde %1</translation>
    </message>
</context>
<context>
    <name>StoreImportNoticeView</name>
    <message>
        <source>안내 닫기</source>
        <translation>Cerrar guía</translation>
    </message>
</context>
<context>
    <name>StoreLanguageRow</name>
    <message>
        <source>원문</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>새 언어</source>
        <translation>Idioma nuevo</translation>
    </message>
    <message>
        <source>수정함 %1</source>
        <translation>Editado %1</translation>
    </message>
</context>
<context>
    <name>StoreLanguageSidebar</name>
    <message>
        <source>언어 추가…</source>
        <translation>Añadir idioma…</translation>
    </message>
    <message>
        <source>누르면 그 언어의 모든 필드</source>
        <translation>Haz clic para ver todos los campos de ese idioma</translation>
    </message>
    <message>
        <source>고칠 언어</source>
        <translation>Idioma que editar</translation>
    </message>
</context>
<context>
    <name>StoreListing</name>
    <message>
        <source>광고 추적 권한 요청</source>
        <translation>Solicitud de permiso de rastreo publicitario</translation>
    </message>
    <message>
        <source>추적</source>
        <translation>Rastreo</translation>
    </message>
    <message>
        <source>추적 도메인</source>
        <translation>Dominios de rastreo</translation>
    </message>
    <message>
        <source>수집 데이터</source>
        <translation>Datos recopilados</translation>
    </message>
    <message>
        <source>필수 사유 API</source>
        <translation>API con motivo obligatorio</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>App</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>설치 후 크기</source>
        <translation>Tamaño instalada</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>없음 (App Store Connect 에서 설정)</source>
        <translation>Ninguna (se configura en App Store Connect)</translation>
    </message>
    <message>
        <source>호환성</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>저작권</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>필요 기기 기능</source>
        <translation>Capacidades del dispositivo necesarias</translation>
    </message>
    <message>
        <source>예 (App Tracking Transparency 팝업)</source>
        <translation>Sí (aviso de App Tracking Transparency)</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>No</translation>
    </message>
    <message>
        <source>PrivacyInfo.xcprivacy 없음</source>
        <translation>Sin PrivacyInfo.xcprivacy</translation>
    </message>
    <message>
        <source>예 (NSPrivacyTracking)</source>
        <translation>Sí (NSPrivacyTracking)</translation>
    </message>
    <message>
        <source>선언 없음</source>
        <translation>Sin declarar</translation>
    </message>
    <message>
        <source>%1종</source>
        <translation type="vanished">Tipos: %1</translation>
    </message>
    <message>
        <source> (사유 없음)</source>
        <translation type="vanished"> (sin motivo)</translation>
    </message>
    <message>
        <source>%1 ~ %2 (기기별)</source>
        <translation>%1–%2 (por dispositivo)</translation>
    </message>
    <message>
        <source>AAB %1 · 기기별 크기는 「구성 · 크기」에서 계산</source>
        <translation>AAB %1 · el tamaño por dispositivo se calcula en «Contenido · tamaño»</translation>
    </message>
    <message>
        <source>다운로드 크기</source>
        <translation>Tamaño de descarga</translation>
    </message>
    <message>
        <source>필요한 Android 버전</source>
        <translation>Versión de Android necesaria</translation>
    </message>
    <message>
        <source>앱 권한</source>
        <translation>Permisos de la app</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>인앱 구매</source>
        <translation>Compras en la app</translation>
    </message>
    <message>
        <source>예 (BILLING 권한)</source>
        <translation>Sí (permiso BILLING)</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>ID de publicidad</translation>
    </message>
    <message>
        <source>사용 (AD_ID 권한)</source>
        <translation>Se usa (permiso AD_ID)</translation>
    </message>
    <message>
        <source>필수 기기 기능 없음</source>
        <translation>Sin funciones del dispositivo obligatorias</translation>
    </message>
    <message>
        <source>필수 기기 기능 %1</source>
        <translation>Funciones del dispositivo obligatorias %1</translation>
    </message>
    <message>
        <source>지원 기기</source>
        <translation>Dispositivos compatibles</translation>
    </message>
    <message>
        <source>스토어 이름</source>
        <translation>Nombre en la tienda</translation>
    </message>
    <message>
        <source>제공자</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>비즈니스</source>
        <translation>Economía y empresa</translation>
    </message>
    <message>
        <source>개발자 도구</source>
        <translation>Herramientas para desarrolladores</translation>
    </message>
    <message>
        <source>교육</source>
        <translation>Educación</translation>
    </message>
    <message>
        <source>엔터테인먼트</source>
        <translation>Entretenimiento</translation>
    </message>
    <message>
        <source>금융</source>
        <translation>Finanzas</translation>
    </message>
    <message>
        <source>게임</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>그래픽 및 디자인</source>
        <translation>Gráficos y diseño</translation>
    </message>
    <message>
        <source>건강 및 피트니스</source>
        <translation>Salud y forma física</translation>
    </message>
    <message>
        <source>라이프스타일</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>의료</source>
        <translation>Medicina</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>사진 및 비디오</source>
        <translation>Foto y vídeo</translation>
    </message>
    <message>
        <source>생산성</source>
        <translation>Productividad</translation>
    </message>
    <message>
        <source>참고</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>소셜 네트워킹</source>
        <translation>Redes sociales</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>여행</source>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>유틸리티</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>날씨</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source> %1 이상</source>
        <translation> %1 o posterior</translation>
    </message>
    <message>
        <source>%1개
</source>
        <translation type="vanished">Idiomas: %1
</translation>
    </message>
    <message>
        <source>%1 이상 (API %2)</source>
        <translation>%1 o posterior (API %2)</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1 o posterior</translation>
    </message>
    <message>
        <source>제출 준비 중</source>
        <translation>Preparar para el envío</translation>
    </message>
    <message>
        <source>심사 준비 완료</source>
        <translation>Lista para revisión</translation>
    </message>
    <message>
        <source>심사 대기</source>
        <translation>Esperando revisión</translation>
    </message>
    <message>
        <source>심사 중</source>
        <translation>En revisión</translation>
    </message>
    <message>
        <source>승인 · 출시 대기</source>
        <translation>Pendiente de publicación por el desarrollador</translation>
    </message>
    <message>
        <source>출시 처리 중</source>
        <translation>Procesando para la distribución</translation>
    </message>
    <message>
        <source>판매 중</source>
        <translation>Lista para distribución</translation>
    </message>
    <message>
        <source>거부됨</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>메타데이터 거부</source>
        <translation>Metadatos rechazados</translation>
    </message>
    <message>
        <source>제출 취소함</source>
        <translation>Rechazada por el desarrollador</translation>
    </message>
    <message>
        <source>판매 중지</source>
        <translation>Retirada de la venta</translation>
    </message>
    <message>
        <source>부제</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>프로모션 텍스트</source>
        <translation>Texto promocional</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>키워드</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>이 버전의 새로운 기능</source>
        <translation>Novedades de esta versión</translation>
    </message>
    <message>
        <source>지원 URL</source>
        <translation>URL de soporte</translation>
    </message>
    <message>
        <source>마케팅 URL</source>
        <translation>URL de marketing</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>Procesado</translation>
    </message>
    <message numerus="yes">
        <source>%n종</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (사유 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개
%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreListingCard</name>
    <message>
        <source>버전 %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>버전 —</source>
        <translation>Versión —</translation>
    </message>
    <message>
        <source>사용자를 추적하는 데 사용되는 데이터</source>
        <translation>Datos usados para rastrearte</translation>
    </message>
    <message>
        <source>사용자에게 연결된 데이터</source>
        <translation>Datos vinculados a ti</translation>
    </message>
    <message>
        <source>사용자에게 연결되지 않은 데이터</source>
        <translation>Datos no vinculados a ti</translation>
    </message>
    <message>
        <source>제3자 광고</source>
        <translation>Publicidad de terceros</translation>
    </message>
    <message>
        <source>개발자의 광고 또는 마케팅</source>
        <translation>Publicidad o marketing del desarrollador</translation>
    </message>
    <message>
        <source>분석</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>제품 개인화</source>
        <translation>Personalización del producto</translation>
    </message>
    <message>
        <source>앱 기능</source>
        <translation>Funcionalidad de la app</translation>
    </message>
    <message>
        <source>기타 목적</source>
        <translation>Otros fines</translation>
    </message>
    <message>
        <source>Google Play 표시 정보</source>
        <translation>Datos de la ficha de Google Play</translation>
    </message>
    <message>
        <source>App Store 표시 정보</source>
        <translation>Datos de la ficha de App Store</translation>
    </message>
    <message>
        <source>APK · AAB 에서 읽은 값입니다. 스토어 등록정보(이름 · 설명 · 스크린샷) · 콘텐츠 등급 · 데이터 보안은 Play Console 에서 따로 입력합니다.</source>
        <translation>Valores leídos del APK · AAB. La ficha de Play Store (nombre · descripciones · capturas) · clasificación de contenido · Seguridad de los datos se introducen aparte en Play Console.</translation>
    </message>
    <message>
        <source>IPA 에서 읽은 값입니다. 스토어 이름 · 부제 · 설명 · 스크린샷 · 연령 등급 · 개인정보 라벨은 App Store Connect 에서 따로 입력합니다.</source>
        <translation>Valores leídos del IPA. El nombre en la tienda · subtítulo · descripción · capturas · clasificación por edad · etiquetas de privacidad se introducen aparte en App Store Connect.</translation>
    </message>
</context>
<context>
    <name>StoreListingIcon</name>
    <message>
        <source>아이콘을 읽지 못했습니다</source>
        <translation>No se ha podido leer el icono</translation>
    </message>
</context>
<context>
    <name>StoreListingPrivacyCard</name>
    <message>
        <source>앱 개인정보 (프라이버시 매니페스트 기준)</source>
        <translation>Privacidad de la app (según el manifiesto de privacidad)</translation>
    </message>
    <message>
        <source>목적 선언 없음</source>
        <translation>Sin fines declarados</translation>
    </message>
    <message>
        <source>선언: %1</source>
        <translation>Declarados: %1</translation>
    </message>
</context>
<context>
    <name>StoreMarkedText</name>
    <message>
        <source>(비어 있음)</source>
        <translation>(vacío)</translation>
    </message>
</context>
<context>
    <name>StoreNewVersionSheet</name>
    <message>
        <source>새 버전 만들기</source>
        <translation>Crear versión nueva</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>이전 버전의 언어별 문구와 스크린샷을 그대로 이어받습니다.</source>
        <translation>Hereda tal cual el texto y las capturas de cada idioma de la versión anterior.</translation>
    </message>
    <message>
        <source>「새로운 기능」은 비어 있습니다. 만든 뒤 바로 채우는 화면으로 갑니다.</source>
        <translation>«Novedades» empieza vacío. Tras crearla, se abre la pantalla para rellenarlo.</translation>
    </message>
    <message>
        <source>빌드는 Xcode 에서 올린 뒤 연결합니다.</source>
        <translation>La compilación se asocia después de subirla desde Xcode.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>빌드는 Xcode 가 설치된 Mac 의 「IPA 생성」에서 App Store Connect 로 올린 뒤 연결합니다.</source>
        <translation>La compilación se asocia después de subirla a App Store Connect con «Generar IPA» en un Mac con Xcode.</translation>
    </message>
</context>
<context>
    <name>StorePlanComparisonRow</name>
    <message>
        <source>되돌리기</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation>Deshace solo este cambio</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation>%1 → %2 caracteres</translation>
    </message>
    <message>
        <source>바뀐 곳 %1</source>
        <translation>Cambios: %1</translation>
    </message>
    <message>
        <source>접기</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>이후</source>
        <translation>Después</translation>
    </message>
</context>
<context>
    <name>StorePlanInfoList</name>
    <message>
        <source>되돌리기</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation>Deshace solo este cambio</translation>
    </message>
</context>
<context>
    <name>StorePlanPanel</name>
    <message>
        <source>적용할 변경</source>
        <translation>Cambios que aplicar</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 App Store Connect 와 같습니다.</source>
        <translation>No has cambiado nada. Los valores actuales coinciden con App Store Connect.</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>Notas para la revisión</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>Descartar todo</translation>
    </message>
    <message>
        <source>항목마다 「되돌리기」로 하나씩 뺄 수도 있습니다.</source>
        <translation>También puedes quitarlos uno a uno con «Restablecer» en cada elemento.</translation>
    </message>
    <message>
        <source>고친 필드와 스크린샷 변경만 보냅니다. 스크린샷은 지우기 → 올리기 → 순서 맞추기 순으로 반영합니다. 적용 내역은 홈의 활동에 남습니다.</source>
        <translation>Solo se envían los campos editados y los cambios de capturas. Las capturas se aplican en este orden: borrar → subir → ordenar. Lo aplicado queda en Actividad, en Inicio.</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>Idioma nuevo %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation>Texto %1</translation>
    </message>
    <message>
        <source>스크린샷 지움 %1</source>
        <translation>Capturas eliminadas %1</translation>
    </message>
    <message>
        <source>스크린샷 올림 %1</source>
        <translation>Capturas subidas %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation>Reordenado %1</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation>Idiomas: %1</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation>%1 · añadido</translation>
    </message>
    <message>
        <source>빈 언어로 만듭니다 — 문구는 나중에 채울 수 있습니다.</source>
        <translation>Se crea como idioma vacío — el texto se puede rellenar después.</translation>
    </message>
    <message>
        <source>스크린샷 · %1</source>
        <translation>Capturas · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>Subir %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation>Reordenar</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation>%1 → %2 capturas</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation>Orden tras aplicar</translation>
    </message>
    <message>
        <source>(스크린샷 없음)</source>
        <translation>(sin capturas)</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation>Para eliminar</translation>
    </message>
</context>
<context>
    <name>StorePlanThumbView</name>
    <message>
        <source>새로</source>
        <translation>Nueva</translation>
    </message>
</context>
<context>
    <name>StoreProgressBar</name>
    <message>
        <source>제출 준비</source>
        <translation>Preparar</translation>
    </message>
    <message>
        <source>심사 대기</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>심사 중</source>
        <translation>En revisión</translation>
    </message>
    <message>
        <source>승인</source>
        <translation>Aprobada</translation>
    </message>
    <message>
        <source>판매 중</source>
        <translation>A la venta</translation>
    </message>
</context>
<context>
    <name>StoreReleaseController</name>
    <message>
        <source>

메타데이터를 고치거나 제출하려면 App Manager 이상 역할의 키가 필요합니다.</source>
        <translation>

Para editar o enviar metadatos se necesita una clave con el rol App Manager o superior.</translation>
    </message>
    <message>
        <source>적용하는 중…</source>
        <translation>Aplicando…</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>Idioma nuevo %1</translation>
    </message>
    <message>
        <source>텍스트 %1개</source>
        <translation>Textos: %1</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>Notas para la revisión</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>Capturas %1</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용</source>
        <translation>Aplicar en App Store Connect</translation>
    </message>
    <message>
        <source>App Store Connect 에 이 언어가 생기지 않았습니다: %1. 다시 읽은 뒤 확인하세요.</source>
        <translation>Este idioma no se ha creado en App Store Connect: %1. Vuelve a cargar y compruébalo.</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용했습니다.</source>
        <translation>Aplicado en App Store Connect.</translation>
    </message>
    <message>
        <source>빌드 연결하는 중…</source>
        <translation>Asociando la compilación…</translation>
    </message>
    <message>
        <source>빌드 %1 연결</source>
        <translation>Asociar compilación %1</translation>
    </message>
    <message>
        <source>적용하지 않은 변경이 있습니다. 메타데이터를 먼저 적용하세요.</source>
        <translation>Hay cambios sin aplicar. Aplica antes los metadatos.</translation>
    </message>
    <message>
        <source>제출하는 중…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>심사에 다시 제출</source>
        <translation>Volver a enviar a revisión</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>Enviar a revisión</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2</source>
        <translation>%1 · compilación %2</translation>
    </message>
    <message>
        <source>심사에 제출했습니다.</source>
        <translation>Enviada a revisión.</translation>
    </message>
    <message>
        <source>출시하는 중…</source>
        <translation>Publicando…</translation>
    </message>
    <message>
        <source>출시</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>새 버전 만드는 중…</source>
        <translation>Creando la versión nueva…</translation>
    </message>
    <message>
        <source>%1 만듦</source>
        <translation>%1 creado</translation>
    </message>
    <message>
        <source>이전 버전의 문구 · 스크린샷을 이어받음</source>
        <translation>Se han heredado el texto · capturas de la versión anterior</translation>
    </message>
    <message>
        <source>거부 메시지</source>
        <translation>Mensaje de rechazo</translation>
    </message>
    <message>
        <source>이력에 남겼습니다.</source>
        <translation>Guardado en el historial.</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>문구</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <source>심사 제출</source>
        <translation>Envío a revisión</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation>Reseñas</translation>
    </message>
    <message>
        <source>App Store Connect 에서 가져옴</source>
        <translation>Importado de App Store Connect</translation>
    </message>
    <message>
        <source>%1 · %2개 언어 · 스크린샷 %3장</source>
        <translation>%1 · idiomas: %2 · capturas: %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>거부 사유는 App Store Connect 의 심사 페이지에서 확인하세요.</source>
        <translation>Consulta el motivo del rechazo en la página de revisión de App Store Connect.</translation>
    </message>
    <message>
        <source>이 키로는 리뷰를 볼 수 없습니다. Admin · App Manager · Customer Support 역할의 키가 필요합니다.</source>
        <translation>Esta clave no puede ver las reseñas. Se necesita el rol Admin · App Manager · Customer Support.</translation>
    </message>
    <message>
        <source>새 리뷰 %1개가 들어왔습니다 · %2</source>
        <translation>Reseñas nuevas: %1 · %2</translation>
    </message>
    <message>
        <source>%1: 새 리뷰 %2개</source>
        <translation>%1: reseñas nuevas %2</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation>Publicando la respuesta…</translation>
    </message>
    <message>
        <source>답변을 보냈습니다. Apple 검토 후 App Store 에 표시됩니다.</source>
        <translation>Respuesta enviada. Se mostrará en App Store tras la revisión de Apple.</translation>
    </message>
    <message>
        <source>답변을 지우는 중…</source>
        <translation>Eliminando la respuesta…</translation>
    </message>
    <message>
        <source>답변을 지웠습니다.</source>
        <translation>Respuesta eliminada.</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation type="vanished">Solo se pueden añadir PNG o JPEG: %1</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 스크린샷이 없습니다.</source>
        <translation>Los elementos soltados no contienen capturas PNG ni JPEG.</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation type="vanished">Solo se pueden subir PNG o JPEG.</translation>
    </message>
    <message>
        <source>규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다.</source>
        <translation>Cada tamaño admite hasta 10 capturas. Con %1 ahora, solo caben %2 más.</translation>
    </message>
    <message>
        <source>%1 스크린샷을 받는 중… %2 / %3</source>
        <translation>Descargando capturas de %1… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 스크린샷은 App Store Connect 에서 아직 처리 중이라 가져올 수 없습니다. 처리가 끝난 뒤 다시 해 보세요.</source>
        <translation>Las capturas de %1 aún se están procesando en App Store Connect y no se pueden importar. Vuelve a intentarlo cuando termine el procesamiento.</translation>
    </message>
    <message>
        <source>규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다 — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation>Cada tamaño admite hasta 10 capturas. Con %1 ahora, solo caben %2 más — importa con «Sustituir» o quita algunas.</translation>
    </message>
    <message>
        <source>%1 스크린샷을 받는 중…</source>
        <translation>Descargando capturas de %1…</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation>No se han podido descargar las capturas. Comprueba la conexión a Internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. %3장은 App Store Connect 에서 아직 처리 중이라 뺐습니다 — 처리가 끝나면 다시 가져오세요.</source>
        <translation>Se han importado %2 capturas de %1. Se han omitido %3 que aún se procesan en App Store Connect — vuelve a importarlas cuando termine el procesamiento.</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「적용」을 누를 때 올립니다.</source>
        <translation>Se han importado %2 capturas de %1. Se suben al hacer clic en «Aplicar».</translation>
    </message>
    <message>
        <source>스크린샷 %1 · %2</source>
        <translation>Capturas %1 · %2</translation>
    </message>
    <message>
        <source>%1 의 부제는 보내지 못했습니다. App Store Connect 에 이 언어의 앱 정보가 없어 부제를 쓸 곳이 없습니다. 부제는 초안에 남겨 두었습니다.</source>
        <translation>El subtítulo de %1 no se ha enviado. App Store Connect no tiene información de la app en este idioma, así que no hay dónde escribirlo. Sigue en el borrador.</translation>
    </message>
    <message>
        <source>고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>No se han podido guardar tus cambios en el disco. Comprueba el espacio libre. Se volverán a guardar en la próxima edición.</translation>
    </message>
    <message>
        <source>스크린샷을 맞추는 중입니다. 끝나면 적용합니다…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하는 동안 뺀 언어 %1 App Store Connect 에서도 지웠습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하는 동안 뺀 언어 %1 App Store Connect 에서 지우지 못해 남아 있습니다. App Store Connect 에서 지우세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에 일부 적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용이 끝나기 전에 멈췄습니다. 보낸 것: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreReleaseView</name>
    <message>
        <source>스크린샷 올리는 중 %1 / %2</source>
        <translation>Subiendo capturas %1 / %2</translation>
    </message>
    <message>
        <source>변경 %1개</source>
        <translation>Cambios: %1</translation>
    </message>
    <message>
        <source>계속 고치기</source>
        <translation>Seguir editando</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>Descartar todo</translation>
    </message>
    <message>
        <source>고친 것을 모두 취소할까요?</source>
        <translation>¿Descartar todos los cambios?</translation>
    </message>
    <message>
        <source>문구 · 심사 노트 · 스크린샷 · TestFlight 의 고친 내용이 App Store Connect 값으로 돌아갑니다.</source>
        <translation>Los cambios de texto · notas para la revisión · capturas · TestFlight vuelven a los valores de App Store Connect.</translation>
    </message>
    <message>
        <source>%1 %2 · 빌드 %3 · %4개 언어 · 스크린샷 %5장. 제출하면 심사가 끝날 때까지 문구를 고칠 수 없습니다.</source>
        <translation>%1 %2 · compilación %3 · idiomas: %4 · capturas: %5. Una vez enviada, el texto no se puede editar hasta que termine la revisión.</translation>
    </message>
    <message>
        <source>해결됨으로 표시하고 재제출</source>
        <translation>Marcar como resuelto y volver a enviar</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>Enviar a revisión</translation>
    </message>
    <message>
        <source>심사에 제출할까요?</source>
        <translation>¿Enviar a revisión?</translation>
    </message>
    <message>
        <source>지금 출시할까요?</source>
        <translation>¿Publicar ahora?</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>Publicar ahora</translation>
    </message>
    <message>
        <source>이 키로 볼 수 있는 앱이 없습니다. 키의 팀과 역할을 확인하세요.</source>
        <translation>Esta clave no ve ninguna app. Revisa el equipo y el rol de la clave.</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>Añade una clave de API de App Store Connect</translation>
    </message>
    <message>
        <source>스토어 정보를 고치고 심사에 제출하려면 App Manager 이상 역할의 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요.</source>
        <translation>Para editar los datos de la tienda y enviar a revisión se necesita una clave de API con el rol App Manager o superior. Añade una en «Claves de API», en el menú de abajo.</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>Gestionar claves de API</translation>
    </message>
    <message>
        <source>앱 고르기</source>
        <translation>Elegir app</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>고친 내용을 모두 버리고 App Store Connect 값으로 되돌립니다</source>
        <translation>Descarta todos los cambios y vuelve a los valores de App Store Connect</translation>
    </message>
    <message>
        <source>고친 내용을 모아 보고 적용합니다 (%1)</source>
        <translation>Revisa y aplica tus cambios (%1)</translation>
    </message>
    <message>
        <source>변경 없음</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>Clave de API</translation>
    </message>
    <message>
        <source>App Store Connect 에서 다시 읽기 (%1)</source>
        <translation>Volver a leer de App Store Connect (%1)</translation>
    </message>
    <message>
        <source>앱: </source>
        <translation>App: </translation>
    </message>
    <message>
        <source>자동 확인 · </source>
        <translation>Comprobación automática · </translation>
    </message>
    <message>
        <source>읽음 </source>
        <translation>Leído </translation>
    </message>
    <message>
        <source>적용할 변경 %1</source>
        <translation>Cambios que aplicar %1</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>키 추가…</source>
        <translation>Añadir clave…</translation>
    </message>
    <message>
        <source>%1 %2 바로 판매합니다. 되돌릴 수 없습니다.</source>
        <extracomment>%2 is the version with its particle: &quot;1.2 를&quot;.</extracomment>
        <translation>Pone a la venta %1 %2 de inmediato. No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>StoreReviewsSection</name>
    <message>
        <source>(제목 없음)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>별점 %1</source>
        <translation>Valoración %1</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation>Reseña nueva</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>Respondida</translation>
    </message>
    <message>
        <source>검토 중</source>
        <translation>En revisión</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation type="vanished">Volver a leer</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation type="vanished">Leyendo reseñas…</translation>
    </message>
    <message>
        <source>아직 글이 있는 리뷰가 없습니다.</source>
        <translation>Aún no hay reseñas con texto.</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation type="vanished">Valoración media</translation>
    </message>
    <message>
        <source>별점</source>
        <translation type="vanished">Valoración</translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="vanished">Todas</translation>
    </message>
    <message>
        <source>답변</source>
        <translation type="vanished">Respuesta</translation>
    </message>
    <message>
        <source>국가</source>
        <translation>País</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation type="vanished">Ordenar</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>Marcar todas como leídas</translation>
    </message>
    <message>
        <source>리뷰 다시 읽기</source>
        <translation>Volver a leer reseñas</translation>
    </message>
    <message>
        <source>제목 · 내용 · 닉네임 검색</source>
        <translation>Buscar título · texto · apodo</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation type="vanished">Ninguna reseña coincide.</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">Reseñas con texto: %1</translation>
    </message>
    <message>
        <source>모든 국가 (%1)</source>
        <translation>Todos los países (%1)</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation type="vanished">Reseñas %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation type="vanished">Reseñas nuevas %1</translation>
    </message>
</context>
<context>
    <name>StoreRules</name>
    <message>
        <source>고칠 수 있는 버전이 없습니다</source>
        <translation>No hay ninguna versión que editar</translation>
    </message>
    <message>
        <source>새 버전을 만들면 이전 버전의 문구와 스크린샷을 이어받습니다.</source>
        <translation>Una versión nueva hereda el texto y las capturas de la versión anterior.</translation>
    </message>
    <message>
        <source>새 버전 만들기</source>
        <translation>Crear versión nueva</translation>
    </message>
    <message>
        <source>다음 버전을 만들면 지금 문구와 스크린샷을 이어받습니다.</source>
        <translation>La siguiente versión heredará el texto y las capturas actuales.</translation>
    </message>
    <message>
        <source>기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.</source>
        <translation>Mientras esperas, puedes seguir editando el texto promocional.</translation>
    </message>
    <message>
        <source>제출한 지 %1시간. 기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.</source>
        <translation>Enviada hace %1 h. Mientras esperas, puedes seguir editando el texto promocional.</translation>
    </message>
    <message>
        <source>심사 중입니다</source>
        <translation>En revisión</translation>
    </message>
    <message>
        <source>심사를 기다리는 중입니다</source>
        <translation>Esperando revisión</translation>
    </message>
    <message>
        <source>승인됐습니다. 출시만 남았습니다</source>
        <translation>Aprobada. Solo falta publicarla</translation>
    </message>
    <message>
        <source>수동 출시로 설정돼 있습니다. 누르면 바로 판매를 시작합니다.</source>
        <translation>Está configurada la publicación manual. Haz clic para ponerla a la venta al momento.</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>Publicar ahora</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation>Aplicar cambios (%1)</translation>
    </message>
    <message>
        <source>적용하면 App Store Connect 에 바로 반영됩니다.</source>
        <translation>Al aplicar, App Store Connect se actualiza al momento.</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation>Ver cambios que aplicar</translation>
    </message>
    <message>
        <source>거부됐습니다</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>거부 사유는 App Store Connect 심사 페이지에서 확인하세요. 고친 뒤 다시 제출합니다.</source>
        <translation>Consulta el motivo del rechazo en la página de revisión de App Store Connect. Corrígelo y vuelve a enviarla.</translation>
    </message>
    <message>
        <source>재제출로</source>
        <translation>Ir al nuevo envío</translation>
    </message>
    <message>
        <source>「새로운 기능」을 채우세요</source>
        <translation>Rellena «Novedades»</translation>
    </message>
    <message>
        <source>%1개 언어가 비어 있습니다: %2</source>
        <translation>%1 idiomas están vacíos: %2</translation>
    </message>
    <message>
        <source>새로운 기능 쓰기</source>
        <translation>Escribir «Novedades»</translation>
    </message>
    <message>
        <source>심사에 제출할 수 있습니다</source>
        <translation>Lista para enviar a revisión</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2 · %3개 언어</source>
        <translation>%1 · compilación %2 · idiomas: %3</translation>
    </message>
    <message>
        <source>제출 확인</source>
        <translation>Revisar el envío</translation>
    </message>
    <message>
        <source>빌드를 연결하세요</source>
        <translation>Asocia una compilación</translation>
    </message>
    <message>
        <source>처리가 끝난 빌드가 있습니다.</source>
        <translation>Hay una compilación procesada.</translation>
    </message>
    <message>
        <source>빌드 고르기</source>
        <translation>Elegir compilación</translation>
    </message>
    <message>
        <source>빌드를 기다리는 중입니다</source>
        <translation>Esperando una compilación</translation>
    </message>
    <message>
        <source>Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.</source>
        <translation>Sube la compilación de esta versión desde Xcode; se te avisará en cuanto termine de procesarse.</translation>
    </message>
    <message>
        <source>%1 상태에서는 제출할 수 없습니다.</source>
        <translation>No se puede enviar en el estado %1.</translation>
    </message>
    <message>
        <source>적용하지 않은 변경이 있습니다. 먼저 적용하세요.</source>
        <translation>Hay cambios sin aplicar. Aplícalos antes.</translation>
    </message>
    <message>
        <source>연결된 빌드가 없습니다. 위에서 빌드를 연결하세요.</source>
        <translation>No hay ninguna compilación asociada. Asocia una arriba.</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다: %1</source>
        <translation>Hay idiomas sin capturas: %1</translation>
    </message>
    <message>
        <source>%1 상태에서는 빌드를 바꿀 수 없습니다.</source>
        <translation>No se puede cambiar la compilación en el estado %1.</translation>
    </message>
    <message>
        <source>만료된 빌드입니다.</source>
        <translation>Esta compilación ha caducado.</translation>
    </message>
    <message>
        <source>아직 처리 중입니다.</source>
        <translation>Aún se está procesando.</translation>
    </message>
    <message>
        <source>숫자와 점으로 쓰세요 (예: 2.0.1).</source>
        <translation>Usa cifras y puntos (p. ej., 2.0.1).</translation>
    </message>
    <message>
        <source>%1 보다 높아야 합니다.</source>
        <translation>Debe ser mayor que %1.</translation>
    </message>
    <message>
        <source>빌드 연결</source>
        <translation>Asociar compilación</translation>
    </message>
    <message>
        <source>연결된 빌드 없음</source>
        <translation>Sin compilación asociada</translation>
    </message>
    <message>
        <source>모든 언어에 설명</source>
        <translation>Descripción en todos los idiomas</translation>
    </message>
    <message>
        <source>%1개 언어</source>
        <translation>Idiomas: %1</translation>
    </message>
    <message>
        <source>언어마다 스크린샷 1장 이상</source>
        <translation>Al menos 1 captura por idioma</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation>Todos los idiomas</translation>
    </message>
    <message>
        <source>스크린샷 처리</source>
        <translation>Procesamiento de capturas</translation>
    </message>
    <message>
        <source>실패 %1장</source>
        <translation>Con error: %1</translation>
    </message>
    <message>
        <source>실패 없음</source>
        <translation>Ninguna con error</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>Notas para la revisión</translation>
    </message>
    <message>
        <source>비어 있음 (선택)</source>
        <translation>Vacío (opcional)</translation>
    </message>
    <message>
        <source>%1 자</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>적용하지 않은 변경 %1개</source>
        <translation>Cambios sin aplicar: %1</translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation>No quedan cambios</translation>
    </message>
    <message>
        <source>Mac 의 Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.</source>
        <translation>Sube la compilación de esta versión desde Xcode en un Mac; se te avisará en cuanto termine de procesarse.</translation>
    </message>
    <message>
        <source>%1 판매 중입니다</source>
        <extracomment>%1 is the version with its particle: &quot;1.2 가&quot;.</extracomment>
        <translation>%1 está a la venta</translation>
    </message>
    <message>
        <source>빌드 %1 아직 처리 중입니다.</source>
        <extracomment>%1 is the build number with its particle: &quot;45 가&quot;.</extracomment>
        <translation>La compilación %1 aún se está procesando.</translation>
    </message>
    <message>
        <source>%1 버전(%2)이 끝나야 새 버전을 만들 수 있습니다.</source>
        <translation>La versión %1 (%2) debe terminar antes de crear una versión nueva.</translation>
    </message>
</context>
<context>
    <name>StoreScreenshotsSection</name>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation>Quitar archivo añadido</translation>
    </message>
    <message>
        <source>빼기 (적용할 때 App Store Connect 에서 지웁니다)</source>
        <translation>Quitar (se borra de App Store Connect al aplicar)</translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없는 상태이거나 10장입니다)</source>
        <translation>No se pueden añadir más (no es editable en este estado o ya hay 10)</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation>Suelta aquí para añadir a %1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 에 담을 스크린샷을 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation>Selecciona las capturas para %1 · %2 (se añaden por orden de nombre de archivo)</translation>
    </message>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation type="vanished">Imágenes PNG · JPEG (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>%1 · %2 스크린샷 %3장을 모두 뺄까요?</source>
        <translation>¿Quitar las %3 capturas de %1 · %2?</translation>
    </message>
    <message>
        <source>「적용」을 누르기 전까지는 App Store Connect 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>Siguen en App Store Connect hasta que hagas clic en «Aplicar», y «Restablecer este idioma» las recupera.</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation>Eliminar todas</translation>
    </message>
    <message>
        <source>대상 OS</source>
        <translation>SO de destino</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation>Restablecer este idioma</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷 변경만 App Store Connect 상태로 되돌립니다</source>
        <translation>Devuelve al estado de App Store Connect solo los cambios de capturas de este idioma · tamaño</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷을 모두 뺍니다. 「적용」을 누를 때 App Store Connect 에서 지웁니다.</source>
        <translation>Quita todas las capturas de este idioma · tamaño. Se borran de App Store Connect al hacer clic en «Aplicar».</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation>Añadir archivos…</translation>
    </message>
    <message>
        <source>격자</source>
        <translation type="vanished">Cuadrícula</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation type="vanished">Galería</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation type="vanished">Tamaño de miniatura</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation type="vanished">Arrastra para reordenar</translation>
    </message>
    <message>
        <source>이 앱은 %1 버전만 있습니다. 다른 OS 는 App Store Connect 에서 플랫폼을 추가한 뒤 새 버전을 만드세요.</source>
        <translation>Esta app solo tiene versión para %1. Para otros SO, añade la plataforma en App Store Connect y crea una versión nueva.</translation>
    </message>
    <message>
        <source>고르면 그 OS 의 최신 버전으로 바뀝니다</source>
        <translation>Al elegir uno, se cambia a la última versión de ese SO</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · 알파 없음 · 10장까지</source>
        <translation>%1 · sin alfa · máximo 10</translation>
    </message>
    <message>
        <source>%1 규격으로 담습니다 — 크기가 다르면 맞춰서 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation>Se añaden al tamaño %1 — si no coincide, se ajustan. También puedes arrastrarlas desde %2. Se suben al hacer clic en «Aplicar».</translation>
    </message>
    <message>
        <source>적용하지 않은 스크린샷 변경이 있습니다</source>
        <translation>Hay cambios de capturas sin aplicar</translation>
    </message>
    <message>
        <source>%1 상태에서는 스크린샷을 바꿀 수 없습니다.</source>
        <translation>En el estado %1 no se pueden cambiar las capturas.</translation>
    </message>
    <message>
        <source>이 언어의 스크린샷 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 App Store Connect 에 반영됩니다.</source>
        <translation>Los cambios de capturas de este idioma aún no se han enviado. Haz clic en «Aplicar», arriba a la derecha, para llevarlos a App Store Connect junto con el texto.</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>Capturas %1</translation>
    </message>
    <message>
        <source>이 언어 · 규격에는 스크린샷이 없습니다. 제출하려면 필요한 규격마다 1장 이상 있어야 합니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation>No hay capturas para este idioma · tamaño. Para enviar, cada tamaño obligatorio necesita al menos 1. Haz clic en el marco o arrastra archivos · carpetas desde %1 para añadirlas — si el tamaño no coincide, se ajustan.</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation>Clic para ampliar · arrastra para reordenar</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation>Ampliar</translation>
    </message>
</context>
<context>
    <name>StoreShotCaption</name>
    <message>
        <source>맞춤</source>
        <translation>Ajustada</translation>
    </message>
    <message>
        <source>적용 완료</source>
        <translation>Aplicada</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>Error de procesamiento</translation>
    </message>
    <message>
        <source>추가 예정</source>
        <translation>Se añadirá</translation>
    </message>
    <message>
        <source>다시 올림</source>
        <translation>Vuelta a subir</translation>
    </message>
</context>
<context>
    <name>StoreShotCompareWindow</name>
    <message>
        <source>언어별 스크린샷</source>
        <translation>Capturas por idioma</translation>
    </message>
    <message>
        <source>이 언어 편집하기</source>
        <translation>Editar este idioma</translation>
    </message>
    <message>
        <source>닫기 (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>%1 / %2 · 모든 언어의 같은 순서</source>
        <translation>%1 / %2 · la misma posición en todos los idiomas</translation>
    </message>
    <message>
        <source>순서 바꾸기 · 누르거나 Esc 로 격자로 돌아가기</source>
        <translation>Reordenar · haz clic o pulsa Esc para volver a la cuadrícula</translation>
    </message>
    <message>
        <source>순서 바꾸기 · 한 장을 누르면 크게 · Esc 닫기</source>
        <translation>Reordenar · haz clic en una para ampliarla · Esc cierra</translation>
    </message>
    <message>
        <source>이 순서에 스크린샷 없음</source>
        <translation>No hay captura en esta posición</translation>
    </message>
</context>
<context>
    <name>StoreShotControls</name>
    <message>
        <source>전체 삭제</source>
        <translation>Eliminar todas</translation>
    </message>
</context>
<context>
    <name>StoreShotDropArea</name>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation>Imágenes PNG · JPEG (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>StoreShotGallery</name>
    <message>
        <source>전체 화면</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>전체 화면에서 언어별로 보기</source>
        <translation>Ver por idioma a pantalla completa</translation>
    </message>
    <message>
        <source>다른 언어의 같은 순서</source>
        <translation>La misma posición en otros idiomas</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation>Clic para ampliar · arrastra para reordenar</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>추가 예정 (적용할 때 올림)</source>
        <translation>Se añadirá (se sube al aplicar)</translation>
    </message>
    <message>
        <source>적용 완료</source>
        <translation>Aplicada</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>Error de procesamiento</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>Procesada</translation>
    </message>
    <message>
        <source>맞춤</source>
        <translation>Ajustada</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>StoreShotListBar</name>
    <message>
        <source>격자</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>Galería</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation>Tamaño de miniatura</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation>Arrastra para reordenar</translation>
    </message>
</context>
<context>
    <name>StoreShotRemoveButton</name>
    <message>
        <source>빼기</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>StoreSubmitSection</name>
    <message>
        <source>빌드</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>Notas para la revisión</translation>
    </message>
    <message>
        <source>%1 / 4000</source>
        <translation>%1 / 4000</translation>
    </message>
    <message>
        <source>노트를 고치면 머리글의 「적용할 변경」에 함께 모입니다.</source>
        <translation>Las notas editadas también se reúnen en «Cambios que aplicar», en la cabecera.</translation>
    </message>
    <message>
        <source>제출</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>거부된 제출이 있습니다. 제출하면 그 항목을 「해결됨」으로 표시하고 같은 제출로 다시 냅니다.</source>
        <translation>Hay un envío rechazado. Al enviar, sus elementos se marcan como «Resueltos» y se vuelve a mandar el mismo envío.</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>Enviar a revisión</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>Publicar ahora</translation>
    </message>
    <message>
        <source>거부 메시지 기록</source>
        <translation>Guardar mensaje de rechazo</translation>
    </message>
    <message>
        <source>거부 사유는 API 로 받을 수 없습니다. App Store Connect 에서 복사해 붙여 넣으면 활동에 남깁니다.</source>
        <translation>El motivo del rechazo no se puede obtener por la API. Cópialo de App Store Connect y pégalo aquí para guardarlo en Actividad.</translation>
    </message>
    <message>
        <source>활동에 남기기</source>
        <translation>Guardar en Actividad</translation>
    </message>
    <message>
        <source>App Store Connect 열기</source>
        <translation>Abrir App Store Connect</translation>
    </message>
    <message>
        <source>이 플랫폼에 올린 빌드가 없습니다.</source>
        <translation>No hay compilaciones subidas para esta plataforma.</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>Procesada</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>Caducada</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Asociada</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>Asociar</translation>
    </message>
    <message>
        <source> 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation> — App Store Connect bloquea este campo en este estado. Solo el texto promocional se puede cambiar en cualquier momento.</translation>
    </message>
    <message>
        <source>연락처: </source>
        <translation>Contacto: </translation>
    </message>
    <message>
        <source>해결됨으로 표시하고 재제출</source>
        <translation>Marcar como resuelto y volver a enviar</translation>
    </message>
</context>
<context>
    <name>StoreSync</name>
    <message>
        <source>%1 · %2: 스크린샷은 10장까지입니다 (지금 %3장).</source>
        <translation>%1 · %2: máximo 10 capturas (ahora %3).</translation>
    </message>
    <message>
        <source>%1 · %2: App Store Connect 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.</source>
        <translation>%1 · %2: también ha cambiado en App Store Connect. Elige cuál usar.</translation>
    </message>
    <message>
        <source>심사 노트: %1 / %2 자로 한도를 넘었습니다.</source>
        <translation>Notas para la revisión: %1 / %2 caracteres, supera el límite.</translation>
    </message>
</context>
<context>
    <name>StoreTestFlightSection</name>
    <message>
        <source>TestFlight 읽는 중…</source>
        <translation>Leyendo TestFlight…</translation>
    </message>
    <message>
        <source>새 피드백 %1</source>
        <translation>Comentarios nuevos %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Instalaciones</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>피드백</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>초대</source>
        <translation>Invitaciones</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>처리</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>Pruebas internas</translation>
    </message>
    <message>
        <source>베타 심사</source>
        <translation>Revisión beta</translation>
    </message>
    <message>
        <source>외부 테스트</source>
        <translation>Pruebas externas</translation>
    </message>
    <message>
        <source>그룹 %1</source>
        <translation>Grupos %1</translation>
    </message>
    <message>
        <source>배포한 그룹 없음</source>
        <translation>No distribuida a ningún grupo</translation>
    </message>
    <message>
        <source>만료 D-%1</source>
        <translation>Caduca en %1 d</translation>
    </message>
    <message>
        <source>적용하지 않은 변경</source>
        <translation>Cambios sin aplicar</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation>Volver a leer TestFlight</translation>
    </message>
    <message>
        <source>내부</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>외부</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>작년</source>
        <translation>El año pasado</translation>
    </message>
    <message>
        <source>내년</source>
        <translation>El año que viene</translation>
    </message>
    <message numerus="yes">
        <source>%n년 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n년 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>지난달</source>
        <translation>El mes pasado</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation>El mes que viene</translation>
    </message>
    <message numerus="yes">
        <source>%n개월 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개월 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>지난주</source>
        <translation>La semana pasada</translation>
    </message>
    <message>
        <source>다음 주</source>
        <translation>La semana que viene</translation>
    </message>
    <message numerus="yes">
        <source>%n주 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n주 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>어제</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>내일</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>그저께</source>
        <translation>Anteayer</translation>
    </message>
    <message>
        <source>모레</source>
        <translation>Pasado mañana</translation>
    </message>
    <message numerus="yes">
        <source>%n일 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n일 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n시간 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n시간 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n분 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n분 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>지금</source>
        <translation>Ahora</translation>
    </message>
</context>
<context>
    <name>StoreTextParts</name>
    <message>
        <source>내가 고친 값 유지</source>
        <translation>Conservar mi valor</translation>
    </message>
</context>
<context>
    <name>StoreTextSection</name>
    <message>
        <source>언어별</source>
        <translation>Por idioma</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation>Por campo</translation>
    </message>
    <message>
        <source>이 버전 상태에서는 언어를 추가할 수 없습니다. 새 버전을 만든 뒤 추가하세요.</source>
        <translation>En el estado de esta versión no se pueden añadir idiomas. Crea una versión nueva y añádelos.</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 문구를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation>En el estado %1, App Store Connect bloquea el texto. Solo el texto promocional se puede cambiar en cualquier momento.</translation>
    </message>
    <message>
        <source>고른 언어를 채운 뒤 「적용」 하면 App Store Connect 에 그 언어가 생깁니다. 언어별 앱 이름은 지금 앱 이름(%1)으로 만들고, App Store Connect 에서 바꿀 수 있습니다. 「이 버전의 새로운 기능」은 복사하지 않습니다.</source>
        <translation>Rellena el idioma elegido y usa «Aplicar» para crearlo en App Store Connect. El nombre de la app en ese idioma empieza siendo el actual (%1) y se puede cambiar en App Store Connect. «Novedades de esta versión» no se copia.</translation>
    </message>
    <message>
        <source>추가를 취소합니다 (아직 App Store Connect 에 적용하지 않은 언어)</source>
        <translation>Cancela la adición (un idioma aún no aplicado en App Store Connect)</translation>
    </message>
</context>
<context>
    <name>StoreUpload</name>
    <message>
        <source>이 버전의 Dovenrik 에는 altool 업로드가 없어 App Store 에 올릴 수 없습니다</source>
        <translation>Esta versión de Dovenrik no tiene subida con altool; no puede subir a App Store</translation>
    </message>
    <message>
        <source>⏹ App Store 업로드를 취소했습니다.</source>
        <translation>⏹ Subida a App Store cancelada.</translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>❌ App Store 업로드 실패: %1</source>
        <translation>❌ Error al subir a App Store: %1</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 건너뜀: %1</source>
        <translation>⚠️ Subida a Play omitida: %1</translation>
    </message>
</context>
<context>
    <name>StoreVersionMenu</name>
    <message>
        <source>버전 고르기</source>
        <translation>Elegir versión</translation>
    </message>
</context>
<context>
    <name>SwiftUpdateTexts</name>
    <message>
        <source>pbxproj 정규식 오류</source>
        <translation>Error de expresión regular de pbxproj</translation>
    </message>
    <message>
        <source>pbxproj 객체 </source>
        <translation>Objeto de pbxproj </translation>
    </message>
    <message>
        <source>minimumVersion %1 → %2 (major 변경)</source>
        <translation>minimumVersion %1 → %2 (cambio major)</translation>
    </message>
    <message>
        <source>upToNextMajorVersion ≥ %1 범위 안이라 변경 없음</source>
        <translation>Dentro del rango upToNextMajorVersion ≥ %1; sin cambios</translation>
    </message>
    <message>
        <source>upToNextMinorVersion ≥ %1 범위 안이라 변경 없음</source>
        <translation>Dentro del rango upToNextMinorVersion ≥ %1; sin cambios</translation>
    </message>
    <message>
        <source>minimumVersion %1 → %2 (minor 변경)</source>
        <translation>minimumVersion %1 → %2 (cambio minor)</translation>
    </message>
    <message>
        <source>versionRange %1 범위 안이라 변경 없음</source>
        <translation>Dentro de versionRange %1; sin cambios</translation>
    </message>
    <message>
        <source>exactVersion 이미 %1</source>
        <translation>exactVersion ya es %1</translation>
    </message>
    <message>
        <source>브랜치 고정 패키지</source>
        <translation>Paquete fijado a una rama</translation>
    </message>
    <message>
        <source>리비전 고정 패키지</source>
        <translation>Paquete fijado a una revisión</translation>
    </message>
    <message>
        <source>알 수 없는 requirement kind: %1</source>
        <translation>requirement kind desconocido: %1</translation>
    </message>
    <message>
        <source>Package.resolved 핀 </source>
        <translation>Pin de Package.resolved </translation>
    </message>
    <message>
        <source>resolvePackageDependencies 시간 초과 (%1초)</source>
        <translation>Tiempo agotado en resolvePackageDependencies (%1 s)</translation>
    </message>
    <message>
        <source>xcodebuild resolvePackageDependencies 실패 (exit %1)</source>
        <translation>Error de xcodebuild resolvePackageDependencies (exit %1)</translation>
    </message>
    <message>
        <source>패키지 정보가 없습니다</source>
        <translation>Sin datos del paquete</translation>
    </message>
    <message>
        <source>pbxproj: 패키지 참조를 찾지 못해 건너뜀</source>
        <translation>pbxproj: no se ha encontrado la referencia del paquete; se omite</translation>
    </message>
    <message>
        <source> — 아무 파일도 고치지 않았습니다</source>
        <translation> — no se ha modificado ningún archivo</translation>
    </message>
    <message>
        <source> — 이미 고친 파일: </source>
        <translation> — archivos ya modificados: </translation>
    </message>
    <message>
        <source>Package.resolved 읽기 실패: </source>
        <translation>Error al leer Package.resolved: </translation>
    </message>
    <message>
        <source>Package.resolved: 바뀐 값 없음 · </source>
        <translation>Package.resolved: ningún valor cambiado · </translation>
    </message>
    <message>
        <source>resolve 건너뜀: 프로젝트 경로 또는 스킴이 비어 있습니다</source>
        <translation>Resolve omitido: la ruta del proyecto o el esquema están vacíos</translation>
    </message>
    <message>
        <source>xcodebuild -resolvePackageDependencies -scheme %1 실행</source>
        <translation>Ejecutando xcodebuild -resolvePackageDependencies -scheme %1</translation>
    </message>
    <message>
        <source>resolve 완료</source>
        <translation>Resolve completado</translation>
    </message>
    <message>
        <source>resolve 후 Package.resolved 버전이 %1 입니다 (목표 %2) — 다른 패키지나 프로젝트의 요구 범위를 확인하세요 · %3</source>
        <translation>Tras resolve, Package.resolved tiene la versión %1 (objetivo %2) — revisa los rangos que piden otros paquetes o el proyecto · %3</translation>
    </message>
    <message>
        <source>resolve 실패 — 위 두 파일의 수정 내용을 확인하세요</source>
        <translation>Error de resolve — revisa los cambios de los dos archivos de arriba</translation>
    </message>
    <message>
        <source>Package.resolved: 새 버전의 revision 을 몰라 고치지 않았습니다 (resolve 가 맞춥니다) · </source>
        <translation>Package.resolved: no se conoce la revisión de la versión nueva, así que no se ha modificado (resolve la fija) · </translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>시스템 오류 (errno %1)</source>
        <translation>Error del sistema (errno %1)</translation>
    </message>
</context>
<context>
    <name>TFBuildDetail</name>
    <message>
        <source>왼쪽에서 빌드를 고르세요.</source>
        <translation>Elige una compilación a la izquierda.</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>Subida %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Caduca %1</translation>
    </message>
    <message>
        <source>빌드 처리가 끝나면 낼 수 있습니다.</source>
        <translation>Se puede enviar cuando termine de procesarse la compilación.</translation>
    </message>
    <message>
        <source>처리에 실패한 빌드는 낼 수 없습니다.</source>
        <translation>No se puede enviar una compilación cuyo procesamiento ha fallado.</translation>
    </message>
    <message>
        <source>만료된 빌드입니다.</source>
        <translation>Esta compilación ha caducado.</translation>
    </message>
    <message>
        <source>수출 규정에 먼저 답해야 합니다.</source>
        <translation>Responde antes al cumplimiento de exportación.</translation>
    </message>
    <message>
        <source>외부 그룹에 배포하려면 베타 앱 심사를 통과해야 합니다.</source>
        <translation>Para distribuir a grupos externos hay que superar la revisión de la app beta.</translation>
    </message>
    <message>
        <source>내부 테스터는 심사 없이 바로 씁니다. 외부 그룹에 추가하면 심사에 낼 수 있습니다.</source>
        <translation>Los testers internos la usan al momento, sin revisión. Añádela a un grupo externo para poder enviarla a revisión.</translation>
    </message>
    <message>
        <source>제출함 · %1. 심사를 기다리는 중입니다.</source>
        <translation>Enviada · %1. Esperando revisión.</translation>
    </message>
    <message>
        <source>Apple 이 심사하고 있습니다.</source>
        <translation>Apple la está revisando.</translation>
    </message>
    <message>
        <source>거절되었습니다. App Store Connect 에서 사유를 확인하고 고친 뒤 다시 제출하세요.</source>
        <translation>Rechazada. Consulta el motivo en App Store Connect, corrígelo y vuelve a enviarla.</translation>
    </message>
    <message>
        <source>통과했습니다. 외부 그룹의 테스터가 설치할 수 있습니다.</source>
        <translation>Aprobada. Los testers de los grupos externos pueden instalarla.</translation>
    </message>
    <message>
        <source>빌드 만료시키기</source>
        <translation>Hacer caducar la compilación</translation>
    </message>
    <message>
        <source>수출 규정 답이 없어 테스터에게 배포되지 않습니다. 앱이 HTTPS 처럼 OS 가 제공하는 암호화만 쓴다면 「암호화 안 씀」으로 답하면 됩니다.</source>
        <translation>Sin respuesta de cumplimiento de exportación, no se distribuye a los testers. Si la app solo usa el cifrado que ofrece el sistema, como HTTPS, responde «No usa cifrado».</translation>
    </message>
    <message>
        <source>암호화 안 씀으로 답하기</source>
        <translation>Responder que no usa cifrado</translation>
    </message>
    <message>
        <source>배포한 그룹</source>
        <translation>Grupos de distribución</translation>
    </message>
    <message>
        <source>그룹에 추가</source>
        <translation>Añadir a grupo</translation>
    </message>
    <message>
        <source>내부</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>외부</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>아직 어느 그룹에도 배포하지 않았습니다.</source>
        <translation>Aún no se ha distribuido a ningún grupo.</translation>
    </message>
    <message>
        <source>이 그룹에서 빌드 빼기</source>
        <translation>Quitar la compilación de este grupo</translation>
    </message>
    <message>
        <source>%1 에서 빼기</source>
        <translation>Quitar de %1</translation>
    </message>
    <message>
        <source>베타 앱 심사</source>
        <translation>Revisión de la app beta</translation>
    </message>
    <message>
        <source>심사 정보…</source>
        <translation>Información de revisión…</translation>
    </message>
    <message>
        <source>베타 심사에 제출</source>
        <translation>Enviar a revisión beta</translation>
    </message>
    <message>
        <source>테스터가 더 이상 이 빌드를 설치하거나 열 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation>Los testers ya no podrán instalar ni abrir esta compilación. No se puede deshacer.</translation>
    </message>
    <message>
        <source>암호화를 쓰지 않는다고 답할까요?</source>
        <translation>¿Responder que no usa cifrado?</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출할까요?</source>
        <translation>¿Enviar a revisión de la app beta?</translation>
    </message>
    <message>
        <source>%1 만료시킬까요?</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>¿Hacer caducar %1?</translation>
    </message>
    <message>
        <source>%1 면제되지 않는 암호화를 쓰지 않는다고 App Store Connect 에 바로 답합니다. 답하면 테스터에게 배포할 수 있습니다.</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 는&quot;.</extracomment>
        <translation>Responde al momento a App Store Connect que %1 no usa cifrado no exento. Una vez respondido, se puede distribuir a los testers.</translation>
    </message>
    <message>
        <source>%1 외부 테스트용 베타 앱 심사에 냅니다. 심사 정보(연락처 · 데모 계정 · 노트)가 함께 쓰입니다.</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>Envía %1 a revisión de la app beta para pruebas externas. Se incluye la información de revisión (contacto · cuenta de demostración · notas).</translation>
    </message>
</context>
<context>
    <name>TFBuildList</name>
    <message>
        <source>만료 숨기기</source>
        <translation>Ocultar caducadas</translation>
    </message>
    <message>
        <source>빌드 %1</source>
        <translation>Compilación %1</translation>
    </message>
    <message>
        <source>버전 모름</source>
        <translation>Versión desconocida</translation>
    </message>
</context>
<context>
    <name>TFBuildsPage</name>
    <message>
        <source>아직 올린 빌드가 없습니다.</source>
        <translation>Aún no hay compilaciones subidas.</translation>
    </message>
    <message>
        <source>Xcode 나 「빌드 › 내보내기」에서 App Store Connect 로 올리면 여기 나타납니다.</source>
        <translation>Las compilaciones subidas a App Store Connect desde Xcode o «Compilación › Exportar» aparecen aquí.</translation>
    </message>
    <message>
        <source>Xcode 가 설치된 Mac 에서 「IPA 생성」의 「Export 후 App Store Connect 업로드」를 켜고 빌드하면 여기 나타납니다.</source>
        <translation>Aparecen aquí las compilaciones hechas en un Mac con Xcode con «Subir a App Store Connect tras exportar» activado en «Generar IPA».</translation>
    </message>
</context>
<context>
    <name>TFExternalTesterFields</name>
    <message>
        <source>이메일</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>성</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>CSV 가져오기…</source>
        <translation>Importar CSV…</translation>
    </message>
    <message>
        <source>한 줄에 한 명: 이메일, 이름, 성</source>
        <translation>Uno por línea: correo, nombre, apellidos</translation>
    </message>
    <message>
        <source>초대할 테스터로 담기</source>
        <translation>Añadir como testers que invitar</translation>
    </message>
    <message>
        <source>적용할 때 초대 메일이 갑니다.</source>
        <translation>Las invitaciones se envían al aplicar.</translation>
    </message>
    <message>
        <source>CSV · 텍스트 (*.csv *.txt)</source>
        <translation>CSV · texto (*.csv *.txt)</translation>
    </message>
</context>
<context>
    <name>TFExternalTesterForm</name>
    <message>
        <source>테스터 추가</source>
        <translation>Añadir testers</translation>
    </message>
</context>
<context>
    <name>TFFeedbackDetail</name>
    <message>
        <source>왼쪽에서 피드백을 고르세요.</source>
        <translation>Elige un comentario a la izquierda.</translation>
    </message>
    <message>
        <source>(의견 없음)</source>
        <translation>(sin comentario)</translation>
    </message>
    <message>
        <source>피드백 삭제</source>
        <translation>Eliminar comentario</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>충돌 로그</source>
        <translation>Registro de fallos</translation>
    </message>
    <message>
        <source>.crash 로 저장…</source>
        <translation>Guardar como .crash…</translation>
    </message>
    <message>
        <source>(로그가 비어 있습니다)</source>
        <translation>(el registro está vacío)</translation>
    </message>
    <message>
        <source>스크린샷이 없습니다.</source>
        <translation>No hay captura de pantalla.</translation>
    </message>
    <message>
        <source>스크린샷 저장…</source>
        <translation>Guardar captura…</translation>
    </message>
    <message>
        <source>PNG 이미지 (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>충돌 로그 (*.crash)</source>
        <translation>Registro de fallos (*.crash)</translation>
    </message>
    <message>
        <source>파일을 저장하지 못했습니다: %1</source>
        <translation>No se ha podido guardar el archivo: %1</translation>
    </message>
    <message>
        <source>이 피드백을 지울까요?</source>
        <translation>¿Eliminar este comentario?</translation>
    </message>
    <message>
        <source>App Store Connect 에서도 사라집니다.</source>
        <translation>También desaparece de App Store Connect.</translation>
    </message>
    <message>
        <source>충돌 로그를 불러오지 못했습니다. 이 항목을 다시 고르면 다시 읽습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFFeedbackPage</name>
    <message>
        <source>전체</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>피드백 %1</source>
        <translation>Comentarios %1</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>Marcar todos como leídos</translation>
    </message>
    <message>
        <source>모든 빌드</source>
        <translation>Todas las compilaciones</translation>
    </message>
    <message>
        <source>아직 받은 피드백이 없습니다.</source>
        <translation>Aún no hay comentarios.</translation>
    </message>
    <message>
        <source>조건에 맞는 피드백이 없습니다.</source>
        <translation>Ningún comentario coincide.</translation>
    </message>
</context>
<context>
    <name>TFFeedbackPicture</name>
    <message>
        <source>이미지를 불러오지 못했습니다 (링크가 만료되었을 수 있습니다 — 다시 읽기).</source>
        <translation>No se ha podido cargar la imagen (puede que el enlace haya caducado — vuelve a leer).</translation>
    </message>
</context>
<context>
    <name>TFGroupDetail</name>
    <message>
        <source>공개 링크</source>
        <translation>Enlace público</translation>
    </message>
    <message>
        <source>공개 링크 켜기</source>
        <translation>Activar enlace público</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>그룹 삭제</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>받은 빌드</source>
        <translation>Compilaciones</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>새 빌드 자동 배포</source>
        <translation>Distribuir compilaciones nuevas automáticamente</translation>
    </message>
    <message>
        <source>켜면 링크를 받은 누구나 이 그룹의 테스터가 될 수 있습니다. 베타 심사를 통과한 빌드가 있어야 설치할 수 있습니다.</source>
        <translation>Si se activa, cualquiera con el enlace puede ser tester de este grupo. Para instalar hace falta una compilación que haya superado la revisión beta.</translation>
    </message>
    <message>
        <source>적용하면 링크가 만들어집니다.</source>
        <translation>El enlace se crea al aplicar.</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>공개 링크를 복사했습니다</source>
        <translation>Enlace público copiado</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>인원 제한</source>
        <translation>Límite de testers</translation>
    </message>
    <message>
        <source>명</source>
        <translation>testers</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>그룹 이름 바꾸기</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>적용할 때 App Store Connect 에 반영됩니다.</source>
        <translation>Se aplica en App Store Connect al aplicar.</translation>
    </message>
    <message>
        <source>「%1」 그룹을 지울까요?</source>
        <translation>¿Eliminar el grupo «%1»?</translation>
    </message>
    <message>
        <source>App Store Connect 에서 바로 지웁니다. 이 그룹의 테스터는 그룹을 통해 받은 빌드를 더 이상 받지 못합니다.</source>
        <translation>Se elimina al momento en App Store Connect. Los testers de este grupo dejan de recibir las compilaciones que les llegaban por él.</translation>
    </message>
</context>
<context>
    <name>TFGroupTesters</name>
    <message>
        <source>공개 링크</source>
        <translation>Enlace público</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>이름 · 이메일 검색</source>
        <translation>Buscar nombre · correo</translation>
    </message>
    <message>
        <source>테스터 다시 읽기</source>
        <translation>Volver a leer testers</translation>
    </message>
    <message>
        <source>테스터 %1</source>
        <translation>Testers %1</translation>
    </message>
    <message>
        <source>조건에 맞는 테스터가 없습니다.</source>
        <translation>Ningún tester coincide.</translation>
    </message>
    <message>
        <source>아직 테스터가 없습니다. 오른쪽에서 초대하세요.</source>
        <translation>Aún no hay testers. Invítalos a la derecha.</translation>
    </message>
    <message>
        <source>테스터</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>초대 방식</source>
        <translation>Invitado por</translation>
    </message>
    <message>
        <source>초대 예정</source>
        <translation>Se invitará</translation>
    </message>
    <message>
        <source>초대 취소</source>
        <translation>Cancelar invitación</translation>
    </message>
    <message>
        <source>%1 초대 취소</source>
        <translation>Cancelar invitación de %1</translation>
    </message>
    <message>
        <source>뺄 예정</source>
        <translation>Se quitará</translation>
    </message>
    <message>
        <source>%1 더 보기</source>
        <translation>Ver %1 más</translation>
    </message>
    <message>
        <source>초대 다시 보내기</source>
        <translation>Reenviar invitación</translation>
    </message>
    <message>
        <source>이메일 복사</source>
        <translation>Copiar correo</translation>
    </message>
    <message>
        <source>빼기 취소</source>
        <translation>Cancelar eliminación</translation>
    </message>
    <message>
        <source>그룹에서 빼기</source>
        <translation>Quitar del grupo</translation>
    </message>
</context>
<context>
    <name>TFGroupsPage</name>
    <message>
        <source>내부 · 외부 그룹</source>
        <translation>Grupos internos · externos</translation>
    </message>
    <message>
        <source>이 팀의 App Store Connect 사용자만 넣을 수 있습니다. 베타 앱 심사 없이 바로 빌드를 받습니다.</source>
        <translation>Solo se pueden añadir usuarios de App Store Connect de este equipo. Reciben las compilaciones al momento, sin revisión de la app beta.</translation>
    </message>
    <message>
        <source>누구나 이메일로 초대하거나 공개 링크로 받을 수 있습니다. 베타 앱 심사를 통과한 빌드만 받습니다.</source>
        <translation>Cualquiera puede recibir una invitación por correo o unirse con un enlace público. Solo reciben compilaciones que hayan superado la revisión de la app beta.</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>Testers: %1</translation>
    </message>
    <message>
        <source>그룹</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>새 그룹</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation>Volver a leer TestFlight</translation>
    </message>
    <message>
        <source>베타 그룹이 없습니다. 왼쪽에서 새 그룹을 만드세요.</source>
        <translation>No hay grupos beta. Crea un grupo nuevo a la izquierda.</translation>
    </message>
    <message>
        <source>왼쪽에서 그룹을 고르세요.</source>
        <translation>Elige un grupo a la izquierda.</translation>
    </message>
    <message>
        <source>내부</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>외부</source>
        <translation>Externo</translation>
    </message>
</context>
<context>
    <name>TFInternalTesterPicker</name>
    <message>
        <source>사용자에서 추가</source>
        <translation>Añadir de usuarios</translation>
    </message>
    <message>
        <source>내부 그룹에는 이 팀의 App Store Connect 사용자만 넣을 수 있습니다.</source>
        <translation>En los grupos internos solo se pueden añadir usuarios de App Store Connect de este equipo.</translation>
    </message>
    <message>
        <source>이름 · 이메일 검색</source>
        <translation>Buscar nombre · correo</translation>
    </message>
    <message>
        <source>초대할 테스터로 담기</source>
        <translation>Añadir como testers que invitar</translation>
    </message>
    <message>
        <source>추가할 수 있는 사용자가 없습니다. 모두 이 그룹에 있거나 담아 두었습니다.</source>
        <translation>No hay usuarios que añadir. Todos están en este grupo o ya se han añadido.</translation>
    </message>
    <message>
        <source>%1명 선택</source>
        <translation>%1 seleccionados</translation>
    </message>
</context>
<context>
    <name>TFNewGroupSheet</name>
    <message>
        <source>새 베타 그룹</source>
        <translation>Nuevo grupo beta</translation>
    </message>
    <message>
        <source>그룹 이름</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>외부 — 이메일 · 공개 링크로 누구나</source>
        <translation>Externo — cualquiera, por correo · enlace público</translation>
    </message>
    <message>
        <source>내부 — App Store Connect 사용자만</source>
        <translation>Interno — solo usuarios de App Store Connect</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>TFReviewDetailSheet</name>
    <message>
        <source>베타 앱 심사 정보</source>
        <translation>Información de revisión de la app beta</translation>
    </message>
    <message>
        <source>외부 테스트 빌드를 심사할 때 Apple 이 연락하거나 로그인할 때 씁니다. 앱마다 하나입니다.</source>
        <translation>Apple la usa para contactarte o iniciar sesión al revisar compilaciones de pruebas externas. Una por app.</translation>
    </message>
    <message>
        <source>심사 정보를 읽지 못했습니다.</source>
        <translation>No se ha podido leer la información de revisión.</translation>
    </message>
    <message>
        <source>완료하면 위쪽 「적용할 변경」에 담깁니다.</source>
        <translation>«Listo» la añade a «Cambios que aplicar», arriba.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>성</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>데모 계정</source>
        <translation>Cuenta de demostración</translation>
    </message>
    <message>
        <source>로그인이 필요합니다</source>
        <translation>Se requiere inicio de sesión</translation>
    </message>
    <message>
        <source>아이디</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>비밀번호</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>노트</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>App Store Connect 의 심사 정보를 읽지 못해 고친 내용을 담을 수 없습니다. 창을 닫고 다시 열어 읽은 뒤 고치세요.</source>
        <translation>No se ha podido leer la información de revisión de App Store Connect, así que los cambios no se pueden guardar. Cierra la ventana, vuelve a abrirla para leerla y edítala.</translation>
    </message>
</context>
<context>
    <name>TFWhatsNewCard</name>
    <message>
        <source>테스트할 내용</source>
        <translation>Qué probar</translation>
    </message>
    <message>
        <source>이전 빌드에서 가져오기</source>
        <translation>Importar de la compilación anterior</translation>
    </message>
    <message>
        <source>테스터에게 자동 알림</source>
        <translation>Avisar a los testers automáticamente</translation>
    </message>
    <message>
        <source>새 빌드가 그룹에 배포되면 테스터에게 알림을 보냅니다</source>
        <translation>Avisa a los testers cuando se distribuye una compilación nueva al grupo</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>고친 내용은 위쪽 「적용할 변경」에 모였다가 다른 변경과 함께 적용됩니다 (%1).</source>
        <translation>Los cambios se reúnen en «Cambios que aplicar», arriba, y se aplican con los demás cambios (%1).</translation>
    </message>
    <message>
        <source>테스트할 내용 (%1)</source>
        <translation>Qué probar (%1)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>적용하지 않은 변경</source>
        <translation>Cambios sin aplicar</translation>
    </message>
    <message>
        <source>비어 있음</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>가져올 이전 내용이 없습니다</source>
        <translation>No hay texto anterior que importar</translation>
    </message>
</context>
<context>
    <name>TestFlightController</name>
    <message>
        <source>TestFlight 변경 적용 중…</source>
        <translation>Aplicando cambios de TestFlight…</translation>
    </message>
    <message>
        <source>TestFlight 변경을 적용했습니다</source>
        <translation>Cambios de TestFlight aplicados</translation>
    </message>
    <message>
        <source>TestFlight 변경 적용</source>
        <translation>Aplicar cambios de TestFlight</translation>
    </message>
    <message>
        <source>TestFlight 빌드 만료</source>
        <translation>Hacer caducar compilación de TestFlight</translation>
    </message>
    <message>
        <source>빌드 만료시키는 중…</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>Haciendo caducar la compilación…</translation>
    </message>
    <message>
        <source>수출 규정 답변</source>
        <translation>Respuestas de cumplimiento de exportación</translation>
    </message>
    <message>
        <source>수출 규정 답하는 중…</source>
        <translation>Respondiendo al cumplimiento de exportación…</translation>
    </message>
    <message>
        <source>수출 규정에 답했습니다</source>
        <translation>Cumplimiento de exportación respondido</translation>
    </message>
    <message>
        <source>적용하지 않은 TestFlight 변경이 있습니다. 먼저 적용하세요.</source>
        <translation>Hay cambios de TestFlight sin aplicar. Aplícalos antes.</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출</source>
        <translation>Enviar a revisión de la app beta</translation>
    </message>
    <message>
        <source>베타 심사에 제출하는 중…</source>
        <translation>Enviando a revisión beta…</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출했습니다</source>
        <translation>Enviada a revisión de la app beta</translation>
    </message>
    <message>
        <source> 의 내용을 가져왔습니다. 적용해야 반영됩니다.</source>
        <translation>: texto importado. Aplícalo para que surta efecto.</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Compilaciones</translation>
    </message>
    <message>
        <source>그룹 · 테스터</source>
        <translation>Grupos · testers</translation>
    </message>
    <message>
        <source>피드백</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>피드백 지우는 중…</source>
        <translation>Eliminando comentario…</translation>
    </message>
    <message>
        <source>피드백을 지웠습니다</source>
        <translation>Comentario eliminado</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다</source>
        <translation>No se ha podido descargar la captura</translation>
    </message>
    <message>
        <source>TestFlight 그룹 만들기</source>
        <translation>Crear grupo de TestFlight</translation>
    </message>
    <message>
        <source>그룹 만드는 중…</source>
        <translation>Creando el grupo…</translation>
    </message>
    <message>
        <source>「%1」 그룹을 만들었습니다</source>
        <translation>Grupo «%1» creado</translation>
    </message>
    <message>
        <source>TestFlight 그룹 삭제</source>
        <translation>Eliminar grupo de TestFlight</translation>
    </message>
    <message>
        <source>그룹 지우는 중…</source>
        <translation>Eliminando el grupo…</translation>
    </message>
    <message>
        <source>「%1」 그룹을 지웠습니다</source>
        <translation>Grupo «%1» eliminado</translation>
    </message>
    <message>
        <source>끔 → 켬</source>
        <translation>Desactivado → activado</translation>
    </message>
    <message>
        <source>켬 → 끔</source>
        <translation>Activado → desactivado</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>Testers: %1</translation>
    </message>
    <message>
        <source>제한 없음</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>테스터에게 자동 알림</source>
        <translation>Avisar a los testers automáticamente</translation>
    </message>
    <message>
        <source>테스트할 내용 · %1</source>
        <translation>Qué probar · %1</translation>
    </message>
    <message>
        <source>TestFlight 빌드</source>
        <translation>Compilación de TestFlight</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>새 빌드 자동 배포</source>
        <translation>Distribuir compilaciones nuevas automáticamente</translation>
    </message>
    <message>
        <source>공개 링크</source>
        <translation>Enlace público</translation>
    </message>
    <message>
        <source>인원 제한</source>
        <translation>Límite de testers</translation>
    </message>
    <message>
        <source>빌드 배포</source>
        <translation>Distribuir compilación</translation>
    </message>
    <message>
        <source>빌드 빼기</source>
        <translation>Quitar compilación</translation>
    </message>
    <message>
        <source>테스터 빼기</source>
        <translation>Quitar testers</translation>
    </message>
    <message>
        <source>테스터 초대</source>
        <translation>Invitar testers</translation>
    </message>
    <message>
        <source>TestFlight 그룹</source>
        <translation>Grupo de TestFlight</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>데모 계정</source>
        <translation>Cuenta de demostración</translation>
    </message>
    <message>
        <source>노트</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>베타 앱 심사 정보</source>
        <translation>Información de revisión de la app beta</translation>
    </message>
    <message>
        <source>: 「테스트할 내용」은 %1자까지 쓸 수 있습니다.</source>
        <translation>: «Qué probar» admite hasta %1 caracteres.</translation>
    </message>
    <message>
        <source>데모 계정 암호를 %1에서 다시 읽지 못했습니다. 베타 앱 심사 정보에서 암호를 다시 입력하세요.</source>
        <translation>No se ha podido volver a leer la contraseña de la cuenta de demostración de %1. Vuelve a escribirla en la información de revisión de la app beta.</translation>
    </message>
    <message>
        <source>초대 다시 보내는 중…</source>
        <translation>Reenviando la invitación…</translation>
    </message>
    <message>
        <source>%1 에 초대를 다시 보냈습니다</source>
        <translation>Invitación reenviada a %1</translation>
    </message>
    <message>
        <source>App Store Connect 사용자 목록을 읽지 못했습니다. 사용자 목록은 Admin 역할 키로 읽을 수 있습니다 — 이메일을 직접 입력해도 됩니다.</source>
        <translation>No se ha podido leer la lista de usuarios de App Store Connect. Se puede leer con una clave con rol Admin — también puedes escribir el correo.</translation>
    </message>
    <message>
        <source>이메일 주소를 확인하세요.</source>
        <translation>Revisa la dirección de correo.</translation>
    </message>
    <message>
        <source>CSV 에서 이메일을 찾지 못했습니다.</source>
        <translation>No se han encontrado correos en el CSV.</translation>
    </message>
    <message>
        <source>테스터 %1명을 담았습니다. 적용하면 초대합니다.</source>
        <translation>Testers añadidos: %1. Se invitan al aplicar.</translation>
    </message>
    <message>
        <source>%1 만료시켰습니다</source>
        <translation>%1 ha caducado</translation>
    </message>
    <message>
        <source>%1 이미 이 그룹에 있습니다.</source>
        <extracomment>%1 is the address with its particle: &quot;kim@example.com 은&quot;.</extracomment>
        <translation>%1 ya está en este grupo.</translation>
    </message>
    <message>
        <source>그룹 설정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자동 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스트할 내용</source>
        <translation>Qué probar</translation>
    </message>
    <message>
        <source>TestFlight 변경 일부 적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이나 키를 바꿔 적용을 멈췄습니다. 보내지 않은 %1 변경은 적용을 시작한 앱의 초안에 남아 있어, 그 앱에서 다시 적용할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>No se han podido guardar tus cambios en el disco. Comprueba el espacio libre. Se volverán a guardar en la próxima edición.</translation>
    </message>
    <message>
        <source>읽은 피드백 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>끝나기 전에 멈춘 적용</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestFlightTexts</name>
    <message>
        <source>처리 중</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>Error de procesamiento</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>Caducada</translation>
    </message>
    <message>
        <source>수출 규정 필요</source>
        <translation>Requiere cumplimiento de exportación</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>Pruebas internas</translation>
    </message>
    <message>
        <source>베타 심사 전</source>
        <translation>Antes de la revisión beta</translation>
    </message>
    <message>
        <source>베타 심사 대기</source>
        <translation>Esperando revisión beta</translation>
    </message>
    <message>
        <source>베타 심사 중</source>
        <translation>En revisión beta</translation>
    </message>
    <message>
        <source>베타 심사 거절</source>
        <translation>Revisión beta rechazada</translation>
    </message>
    <message>
        <source>베타 심사 통과</source>
        <translation>Revisión beta aprobada</translation>
    </message>
    <message>
        <source>외부 테스트 중</source>
        <translation>En pruebas externas</translation>
    </message>
    <message>
        <source>(이름 없음)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>설치함</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>수락함</source>
        <translation>Aceptada</translation>
    </message>
    <message>
        <source>초대됨</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>초대 전</source>
        <translation>Sin invitar</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>테스터</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>로그인 필요 없음</source>
        <translation>No requiere inicio de sesión</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다</source>
        <translation>No se ha podido descargar la captura</translation>
    </message>
    <message>
        <source>받은 내용이 이미지가 아닙니다.</source>
        <translation>Lo recibido no es una imagen.</translation>
    </message>
</context>
<context>
    <name>ToolVersions</name>
    <message>
        <source> (AGP 내장)</source>
        <translation> (integrado en AGP)</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>휴지통을 쓸 수 없는 볼륨입니다: %1</source>
        <translation>Este volumen no tiene Papelera: %1</translation>
    </message>
    <message>
        <source>휴지통으로 옮기지 못했습니다: %1</source>
        <translation>No se ha podido mover a la Papelera: %1</translation>
    </message>
    <message>
        <source>휴지통으로 옮기지 못했습니다: %1 (%2)</source>
        <translation>No se ha podido mover a la Papelera: %1 (%2)</translation>
    </message>
    <message>
        <source>바로 삭제하지 못했습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VendorNote</name>
    <message>
        <source>업체</source>
        <translation type="vanished">Proveedor</translation>
    </message>
    <message>
        <source>Framework정보</source>
        <translation type="vanished">Información del framework</translation>
    </message>
    <message>
        <source>설명</source>
        <translation type="vanished">Descripción</translation>
    </message>
    <message>
        <source>용도</source>
        <translation type="vanished">Propósito</translation>
    </message>
    <message>
        <source>변경</source>
        <translation type="vanished">Cambio</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation type="vanished">Historial</translation>
    </message>
    <message>
        <source>yyyy년 MM월 dd일</source>
        <translation type="vanished">yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Framework 정보</source>
        <translation type="vanished">Información del framework</translation>
    </message>
    <message>
        <source>사용 Framework</source>
        <translation type="vanished">Frameworks usados</translation>
    </message>
    <message>
        <source>변경 내역</source>
        <translation type="vanished">Historial de cambios</translation>
    </message>
</context>
<context>
    <name>VendorNotePane</name>
    <message>
        <source>용도</source>
        <translation>Propósito</translation>
    </message>
    <message>
        <source>README 열기</source>
        <translation>Abrir README</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>변경 내역</source>
        <translation>Historial de cambios</translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation>Sin entradas</translation>
    </message>
    <message>
        <source>Package.resolved · Gradle 원격 의존성</source>
        <translation>Package.resolved · dependencias remotas de Gradle</translation>
    </message>
    <message>
        <source>· 최근 %1</source>
        <translation>· último %1</translation>
    </message>
    <message>
        <source>README.md 없음</source>
        <translation>Sin README.md</translation>
    </message>
    <message>
        <source>README 가 있지만 업체 메모로 읽지 못했습니다</source>
        <translation>Hay un README, pero no se ha podido leer como nota del proveedor</translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>저장소의 응답이 너무 느려 중단했습니다.</source>
        <translation>El repositorio respondía demasiado despacio y se ha detenido.</translation>
    </message>
    <message>
        <source>저장소가 로그인을 요구합니다 — 비공개 저장소이거나 주소가 틀렸습니다.</source>
        <translation>El repositorio pide iniciar sesión — es privado o la dirección es incorrecta.</translation>
    </message>
    <message>
        <source>저장소를 찾지 못했습니다 — 주소를 확인하세요.</source>
        <translation>No se ha encontrado el repositorio — revisa la dirección.</translation>
    </message>
    <message>
        <source>git ls-remote 실패 (exit %1)</source>
        <translation>Error de git ls-remote (exit %1)</translation>
    </message>
    <message>
        <source>git ls-remote 실패: %1</source>
        <translation>Error de git ls-remote: %1</translation>
    </message>
</context>
<context>
    <name>VeskColorTheme</name>
    <message>
        <source>Black &amp; White</source>
        <translation>Black &amp; White</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
</context>
<context>
    <name>VeskDialog</name>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VeskLoadingIndicator</name>
    <message>
        <source>불러오는 중</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>VeskLoadingOverlay</name>
    <message>
        <source>불러오는 중…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuStyle</name>
    <message>
        <source>탭 바 안에 펼치기</source>
        <translation>Desplegar dentro de la barra de pestañas</translation>
    </message>
    <message>
        <source>탭 바 위에 띄우기</source>
        <translation>Flotar sobre la barra de pestañas</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuStyleMenu</name>
    <message>
        <source>하위 메뉴 모양 바꾸기</source>
        <translation>Cambiar estilo de submenú</translation>
    </message>
    <message>
        <source>하위 메뉴 모양</source>
        <translation>Estilo de submenú</translation>
    </message>
</context>
<context>
    <name>WebRequest</name>
    <message>
        <source>서버가 응답하지 않습니다 (시간 초과).</source>
        <translation>El servidor no responde (tiempo agotado).</translation>
    </message>
    <message>
        <source>요청을 취소했습니다.</source>
        <translation>Solicitud cancelada.</translation>
    </message>
    <message>
        <source>안전한 주소(https)가 아니라 보내지 않았습니다: %1</source>
        <translation>No es una dirección segura (https); no se ha enviado: %1</translation>
    </message>
    <message>
        <source>다른 서버로 넘기는 응답이라 따라가지 않았습니다.</source>
        <translation>La respuesta redirige a otro servidor; no se ha seguido.</translation>
    </message>
    <message>
        <source>네트워크 오류: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <source>받은 내용을 파일에 쓰지 못했습니다: %1</source>
        <translation>No se ha podido escribir en el archivo lo recibido: %1</translation>
    </message>
    <message>
        <source>받을 파일을 만들지 못했습니다: %1 (%2)</source>
        <translation>No se ha podido crear el archivo de descarga: %1 (%2)</translation>
    </message>
    <message>
        <source>서버가 보낸 내용이 너무 커서 받다가 멈췄습니다 (%1 바이트 넘음).</source>
        <translation>El servidor ha enviado demasiados datos y se ha detenido la descarga (más de %1 bytes).</translation>
    </message>
    <message>
        <source>인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인하세요.</source>
        <translation>No hay conexión a Internet. Comprueba la conexión de red.</translation>
    </message>
</context>
<context>
    <name>WriteBehind</name>
    <message>
        <source>읽을 수 없는 파일을 옆에 남겨 두지 못했습니다</source>
        <translation>No se ha podido conservar junto a él el archivo ilegible</translation>
    </message>
</context>
<context>
    <name>ZipError</name>
    <message>
        <source>zip 형식이 아닙니다</source>
        <translation>No es un archivo zip</translation>
    </message>
    <message>
        <source>zip 파일이 잘렸습니다</source>
        <translation>El archivo zip está truncado</translation>
    </message>
    <message>
        <source>zip 목록과 실제 항목이 서로 다릅니다</source>
        <translation>El directorio del zip no coincide con las entradas reales</translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다: %1 (%2)</source>
        <translation>No se ha podido leer el archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>파일을 열지 못했습니다: %1 (%2)</source>
        <translation>No se ha podido abrir el archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>No se ha podido escribir el archivo: %1 (%2)</translation>
    </message>
</context>
</TS>
