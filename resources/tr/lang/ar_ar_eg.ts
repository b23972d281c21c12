<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en_US">
<context>
    <name>dB_Stuff</name>
    <message><source>Error</source><translation>خطأ</translation></message>
    <message><source>Couldn't open database file  </source><translation>تعذّر فتح ملف قاعدة البيانات  </translation></message>
    <message><source>Couldn't open users database file.</source><translation>تعذّر فتح ملف قاعدة بيانات المستخدمين.</translation></message>
    <message><source>Couldn't open the database file.</source><translation>تعذّر فتح ملف قاعدة البيانات.</translation></message>
    <message><source>database file version does not match</source><translation>إصدار ملف قاعدة البيانات غير مطابق</translation></message>
    <message><source>Username already exists</source><translation>اسم المستخدم موجود من قبل</translation></message>
    <message><source>Done</source><translation>تم</translation></message>
    <message><source>New username has been created</source><translation>تم إنشاء اسم المستخدم الجديد</translation></message>
    <message><source>Suceed</source><translation>نجاح</translation></message>
    <message><source>Username removed successfully</source><translation>تم حذف اسم المستخدم بنجاح</translation></message>
    <message><source>False password</source><translation>كلمة المرور خاطئة</translation></message>
</context>
<context>
    <name>Login</name>
</context>
<context>
    <name>Browse</name>
</context>
<context>
    <name>HarfixMain</name>
</context>
<context>
    <name>KeyBoardMap</name>
    <message><source>key_R1_1</source><translation>§</translation></message>
    <message><source>Shift_R1_1</source><translation>±</translation></message>
    <message><source>key_R1_2</source><translation>1</translation></message>
    <message><source>Shift_R1_2</source><translation>!</translation></message>
    <message><source>key_R1_3</source><translation>2</translation></message>
    <message><source>Shift_R1_3</source><translation>@</translation></message>
    <message><source>key_R1_4</source><translation>3</translation></message>
    <message><source>Shift_R1_4</source><translation>#</translation></message>
    <message><source>key_R1_5</source><translation>4</translation></message>
    <message><source>Shift_R1_5</source><translation>$</translation></message>
    <message><source>key_R1_6</source><translation>5</translation></message>
    <message><source>Shift_R1_6</source><translation>٪</translation></message>
    <message><source>key_R1_7</source><translation>6</translation></message>
    <message><source>Shift_R1_7</source><translation>^</translation></message>
    <message><source>key_R1_8</source><translation>7</translation></message>
    <message><source>Shift_R1_8</source><translation>&amp;&amp;</translation></message>
    <message><source>key_R1_9</source><translation>8</translation></message>
    <message><source>Shift_R1_9</source><translation>*</translation></message>
    <message><source>key_R1_10</source><translation>9</translation></message>
    <message><source>Shift_R1_10</source><translation>)</translation></message>
    <message><source>key_R1_11</source><translation>0</translation></message>
    <message><source>Shift_R1_11</source><translation>(</translation></message>
    <message><source>key_R1_12</source><translation>-</translation></message>
    <message><source>Shift_R1_12</source><translation>ـ</translation></message>
    <message><source>key_R1_13</source><translation>=</translation></message>
    <message><source>Shift_R1_13</source><translation>+</translation></message>
    <message><source>key_R2_1</source><translation>ض</translation></message>
    <message><source>Shift_R2_1</source><translation>َ</translation></message>
    <message><source>key_R2_2</source><translation>ص</translation></message>
    <message><source>Shift_R2_2</source><translation>ً</translation></message>
    <message><source>key_R2_3</source><translation>ث</translation></message>
    <message><source>Shift_R2_3</source><translation>ِ</translation></message>
    <message><source>key_R2_4</source><translation>ق</translation></message>
    <message><source>Shift_R2_4</source><translation>ٍ</translation></message>
    <message><source>key_R2_5</source><translation>ف</translation></message>
    <message><source>Shift_R2_5</source><translation>ُ</translation></message>
    <message><source>key_R2_6</source><translation>غ</translation></message>
    <message><source>Shift_R2_6</source><translation>ٌ</translation></message>
    <message><source>key_R2_7</source><translation>ع</translation></message>
    <message><source>Shift_R2_7</source><translation>ْ</translation></message>
    <message><source>key_R2_8</source><translation>ه</translation></message>
    <message><source>Shift_R2_8</source><translation>ّ</translation></message>
    <message><source>key_R2_9</source><translation>خ</translation></message>
    <message><source>Shift_R2_9</source><translation>]</translation></message>
    <message><source>key_R2_10</source><translation>ح</translation></message>
    <message><source>Shift_R2_10</source><translation>[</translation></message>
    <message><source>key_R2_11</source><translation>ج</translation></message>
    <message><source>Shift_R2_11</source><translation>}</translation></message>
    <message><source>key_R2_12</source><translation>ة</translation></message>
    <message><source>Shift_R2_12</source><translation>{</translation></message>
    <message><source>key_R3_1</source><translation>ش</translation></message>
    <message><source>Shift_R3_1</source><translation>«</translation></message>
    <message><source>key_R3_2</source><translation>س</translation></message>
    <message><source>Shift_R3_2</source><translation>»</translation></message>
    <message><source>key_R3_3</source><translation>ي</translation></message>
    <message><source>Shift_R3_3</source><translation>ى</translation></message>
    <message><source>key_R3_4</source><translation>ب</translation></message>
    <message><source>Shift_R3_4</source><translation> </translation></message>
    <message><source>key_R3_5</source><translation>ل</translation></message>
    <message><source>Shift_R3_5</source><translation> </translation></message>
    <message><source>key_R3_6</source><translation>ا</translation></message>
    <message><source>Shift_R3_6</source><translation>آ</translation></message>
    <message><source>key_R3_7</source><translation>ت</translation></message>
    <message><source>Shift_R3_7</source><translation> </translation></message>
    <message><source>key_R3_8</source><translation>ن</translation></message>
    <message><source>Shift_R3_8</source><translation>٫</translation></message>
    <message><source>key_R3_9</source><translation>م</translation></message>
    <message><source>Shift_R3_9</source><translation>٬</translation></message>
    <message><source>key_R3_10</source><translation>ك</translation></message>
    <message><source>Shift_R3_10</source><translation>:</translation></message>
    <message><source>key_R3_11</source><translation>؛</translation></message>
    <message><source>Shift_R3_11</source><translation>&quot;</translation></message>
    <message><source>key_R3_12</source><translation>\</translation></message>
    <message><source>Shift_R3_12</source><translation>|</translation></message>
    <message><source>key_R4_1</source><translation>ـ</translation></message>
    <message><source>Shift_R4_1</source><translation> </translation></message>
    <message><source>key_R4_2</source><translation>ظ</translation></message>
    <message><source>Shift_R4_2</source><translation>'</translation></message>
    <message><source>key_R4_3</source><translation>ط</translation></message>
    <message><source>Shift_R4_3</source><translation> </translation></message>
    <message><source>key_R4_4</source><translation>ذ</translation></message>
    <message><source>Shift_R4_4</source><translation>ئ</translation></message>
    <message><source>key_R4_5</source><translation>د</translation></message>
    <message><source>Shift_R4_5</source><translation>ء</translation></message>
    <message><source>key_R4_6</source><translation>ز</translation></message>
    <message><source>Shift_R4_6</source><translation>أ</translation></message>
    <message><source>key_R4_7</source><translation>ر</translation></message>
    <message><source>Shift_R4_7</source><translation>إ</translation></message>
    <message><source>key_R4_8</source><translation>و</translation></message>
    <message><source>Shift_R4_8</source><translation>ؤ</translation></message>
    <message><source>key_R4_9</source><translation>،</translation></message>
    <message><source>Shift_R4_9</source><translation>&gt;</translation></message>
    <message><source>key_R4_10</source><translation>.</translation></message>
    <message><source>Shift_R4_10</source><translation>&lt;</translation></message>
    <message><source>key_R4_11</source><translation>/</translation></message>
    <message><source>Shift_R4_11</source><translation>؟</translation></message>
</context>
<context>
    <name>HandView</name>
</context>
<context>
    <name>practising</name>
</context>
<context>
    <name>Lessons</name>
</context>
<context>
    <name>GameSelectionWindow</name>
</context>
<context>
    <name>game1</name>
</context>
<context>
    <name>GamespaceWindow</name>
</context>
</TS>
