## Constraints of the evaluation board: clock, LEDs and the UART.
create_clock -period 10.000 -name sys_clk_pin -waveform {0.000 5.000} [get_ports clk]
set_property -dict {PACKAGE_PIN W5 IOSTANDARD LVCMOS33} [get_ports clk]

# LEDs, one constraint per pin
foreach {index pin} {0 U16 1 E19 2 U19 3 V19} {
    set_property PACKAGE_PIN $pin [get_ports "led[$index]"]
}
set_property IOSTANDARD LVCMOS33 [get_ports {led[*]}] ;# all LEDs at 3.3 V

set_input_delay -clock sys_clk_pin -max 2.5 [get_ports uart_rx]
set_output_delay -clock [get_clocks sys_clk_pin] 1.2 [get_ports uart_tx]
set_false_path -from [get_ports btn_reset]

proc period_of {frequency} {
    # period in ns of a frequency in MHz
    return [expr {1000.0 / $frequency}]
}
if {[llength [get_ports -quiet spi_*]] > 0} {
    create_generated_clock -name spi_clk -source [get_pins clk_div/Q] -divide_by 4 [get_ports spi_sck]
} else {
    puts "no SPI flash on this board: \"skipped\""
}
set mask 0x3F
